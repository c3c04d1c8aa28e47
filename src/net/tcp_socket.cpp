/*
 * Carries length-prefixed messages over a non-blocking TCP socket. Outgoing data gathers in a
 * buffer until a flush sends it; incoming bytes land in a ring, from which ReceiveMsg takes one
 * whole frame at a time. When the connection ends or fails, the socket destroys itself and drops
 * what both buffers hold, so callers learn of it through isOpen and false results.
 */
#include "net/tcp_socket.h"

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "net/codec/packet.h"
#include "net/posix.h"

namespace niu {
namespace {

bool switchOn(int descriptor, int level, int option) {
    const int on = 1;
    return setsockopt(descriptor, level, option, &on, sizeof on) == 0;
}

}  // namespace

// Reads errno, so it means something only straight after a failed call. The two exempt codes say
// that a non-blocking call has to wait.
bool TCPSocket::hasError() {
    return errno != EINPROGRESS && errno != EAGAIN;
}

bool TCPSocket::Create(const char* host, int port, int timeoutSeconds, bool keepAlive) {
    Destroy();
    const auto address = ipv4Address(host, port);
    if (!address) return false;
    descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (!isOpen()) return false;

    // The poll already gathers frames into one send; holding them back for an acknowledgement only adds lag.
    switchOn(descriptor_, IPPROTO_TCP, TCP_NODELAY);
    const bool connected = (!keepAlive || switchOn(descriptor_, SOL_SOCKET, SO_KEEPALIVE)) &&
                           connectTo(*address, timeoutSeconds);
    if (!connected) Destroy();
    return connected;
}

bool TCPSocket::connectTo(const sockaddr_in& address, int timeoutSeconds) const {
    if (connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    // An interrupted connect goes on in the background, like one that is in progress.
    return (errno == EINTR || !hasError()) && awaitConnection(timeoutSeconds);
}

bool TCPSocket::awaitConnection(int timeoutSeconds) const {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + seconds(timeoutSeconds);
    pollfd watched{descriptor_, POLLOUT, 0};
    const int ready = uninterrupted([&] {
        // Worked out again after an interruption, so signals cannot stretch the wait: a 3 s
        // timeout interrupted after 1.2 s goes on for 1800 ms. Past the deadline the value is
        // raised to 0, as a negative one would make poll wait forever.
        const auto left = ceil<milliseconds>(deadline - steady_clock::now());
        return poll(&watched, 1, std::max(0, static_cast<int>(left.count())));
    });

    // A refused socket is writable too: only its pending error tells it from a connected one.
    int error = 0;
    socklen_t size = sizeof error;
    return ready > 0 && getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool TCPSocket::SendMsg(const void* data, int len) {
    if (!data || len <= 0 || !isOpen()) return false;
    const auto fits = [&] { return len <= kSendBufferSize - sendCount_; };
    // Flushes only when space is short, and asks again because a flush may free too little. A
    // message that still does not fit ends the connection.
    if (!fits() && !(Flush() && fits())) {
        Destroy();
        return false;
    }
    std::memcpy(sendBuffer_.data() + sendCount_, data, len);
    sendCount_ += len;
    return true;
}

bool TCPSocket::Flush() {
    if (!isOpen()) return false;
    if (sendCount_ == 0) return true;
    const auto sent =
        uninterrupted([&] { return send(descriptor_, sendBuffer_.data(), sendCount_, MSG_NOSIGNAL); });
    if (sent > 0) {
        // The kernel may take just a part: of 100 bytes with 60 sent, the last 40 move to the
        // front for the next flush.
        sendCount_ -= static_cast<int>(sent);
        std::memmove(sendBuffer_.data(), sendBuffer_.data() + sent, sendCount_);
    } else if (sent < 0 && hasError()) {
        Destroy();
    }
    return isOpen();
}

/// Judges the result of a `recv`, and destroys the socket if it says that the connection is over.
bool TCPSocket::survives(long received) {
    if (received == 0 || (received < 0 && hasError())) Destroy();
    return isOpen();
}

bool TCPSocket::recvFromSock() {
    // A full ring must not reach readv: with no space to fill it returns 0, which survives would
    // take for a closed connection.
    if (!isOpen() || ringCount_ == kRingSize) return false;
    // The free space is one stretch, or two when it runs over the ring's end.
    const int end = (ringStart_ + ringCount_) % kRingSize;
    const int room = kRingSize - ringCount_;
    // In a ring of 10 with start 7 and count 1, end is 8 and room is 9, giving stretches of 2 and
    // 7.
    const int first = std::min(room, kRingSize - end);
    const iovec stretches[] = {{ring_.data() + end, static_cast<size_t>(first)},
                               {ring_.data(), static_cast<size_t>(room - first)}};
    const auto received = uninterrupted([&] { return readv(descriptor_, stretches, 2); });
    if (received > 0) ringCount_ += static_cast<int>(received);
    return survives(received);
}

bool TCPSocket::fillTo(int count) {
    return ringCount_ >= count || (recvFromSock() && ringCount_ >= count);
}

int TCPSocket::ringByte(int offset) const {
    // Without the cast, a byte such as 0xF0 could turn negative and spoil the length.
    return static_cast<uint8_t>(ring_[(ringStart_ + offset) % kRingSize]);
}

bool TCPSocket::ReceiveMsg(void* dst, int& len) {
    if (!dst || len <= 0 || !isOpen() || !fillTo(PacketBase::kLengthFieldSize)) return false;
    // The high byte comes first and the field itself is not counted: 1 and 44 give 300 bytes
    // behind it.
    const int total = (ringByte(2) << 8 | ringByte(3)) + PacketBase::kLengthFieldSize;
    if (total > kLargestMessage) {
        // There is no telling where the next frame starts.
        ringCount_ = ringStart_ = 0;
        return false;
    }
    // An incomplete frame stays in the ring for a later call.
    if (!fillTo(total)) return false;

    const int first = std::min(total, kRingSize - ringStart_);
    char* rest = std::copy_n(ring_.data() + ringStart_, first, static_cast<char*>(dst));
    std::copy_n(ring_.data(), total - first, rest);
    ringStart_ = (ringStart_ + total) % kRingSize;
    ringCount_ -= total;
    len = total;
    return true;
}

bool TCPSocket::Check() {
    char byte;
    return isOpen() && survives(uninterrupted([&] { return recv(descriptor_, &byte, 1, MSG_PEEK); }));
}

void TCPSocket::closeSocket() {
    if (isOpen()) close(descriptor_);
    descriptor_ = -1;
}

void TCPSocket::Destroy() {
    closeSocket();
    sendCount_ = ringCount_ = ringStart_ = 0;
}

}  // namespace niu
