#pragma once

#include <array>

struct sockaddr_in;

namespace niu {

/// The client end of one TCP connection. It buffers both ways and hands out what it receives one whole frame
/// at a time. Only `Create` blocks. A hard error or the peer's close destroys it, and every later call fails.
class TCPSocket {
public:
    static constexpr int kSendBufferSize = 8192;
    static constexpr int kRingSize = 65536;
    static constexpr int kLargestMessage = 16384;

    TCPSocket() = default;
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;
    ~TCPSocket() { Destroy(); }

    /// Connects to a dotted IPv4 address; names are not looked up.
    bool Create(const char* host, int port, int timeoutSeconds, bool keepAlive);

    /// Queues bytes for the next `Flush`. A backlog that the peer does not take destroys the socket.
    bool SendMsg(const void* data, int len);
    /// Sends as much as the system takes now.
    bool Flush();

    /// Copies the next frame, if it is whole, to `dst`, which holds `kLargestMessage` bytes.
    /// `len` must be positive, and becomes the frame's length.
    bool ReceiveMsg(void* dst, int& len);

    /// Whether the connection still stands.
    bool Check();
    void Destroy();

private:
    static bool hasError();

    bool isOpen() const { return descriptor_ >= 0; }
    bool connectTo(const sockaddr_in& address, int timeoutSeconds) const;
    bool awaitConnection(int timeoutSeconds) const;
    void closeSocket();
    bool survives(long received);
    bool recvFromSock();
    bool fillTo(int count);
    int ringByte(int offset) const;

    int descriptor_ = -1;
    std::array<char, kSendBufferSize> sendBuffer_{};
    int sendCount_ = 0;
    std::array<char, kRingSize> ring_{};
    int ringCount_ = 0;
    int ringStart_ = 0;
};

}  // namespace niu
