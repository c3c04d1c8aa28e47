#pragma once

namespace niu {

/// An IPv4 datagram socket that only sends. Its calls give 0, or -1 for a failure.
class UDPSocket {
public:
    UDPSocket() = default;
    UDPSocket(const UDPSocket&) = delete;
    UDPSocket& operator=(const UDPSocket&) = delete;
    ~UDPSocket();

    /// Opens the socket unless it is open.
    int create();
    int send(const char* data, int length, const char* host, unsigned short port) const;

private:
    int descriptor_ = -1;
};

}  // namespace niu
