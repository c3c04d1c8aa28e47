#pragma once

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <netinet/tcp.h>

#include <chrono>
#include <string>
#include <string_view>

#include "net/posix.h"
#include "tests/support/errands.h"

namespace niu {

/// The server end of a TCP connection, worked step by step. It owns a free loopback port from the start, and
/// refuses connections to it until `listen`.
class LoopbackServer {
public:
    static constexpr const char* kHost = "127.0.0.1";
    static constexpr int kPatienceMs = 5000;

    LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address = *ipv4Address(kHost, 0);
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0) return;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        hangUp();
        close(listener_);
    }

    int port() const { return port_; }
    void listen() const { ::listen(listener_, 8); }

    /// Hangs up on the current client and takes the next one.
    bool accept() {
        hangUp();
        if (readable(listener_, kPatienceMs)) client_ = ::accept(listener_, nullptr, nullptr);
        const int on = 1;
        return setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
    }

    void send(std::string_view bytes) const { ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    /// Sends the bytes and waits, for its patience at most, until the other end has acknowledged them all, so
    /// that they wait there unread and one read meets them all; whether it has.
    bool sendWhole(std::string_view bytes) const {
        send(bytes);
        return test::eventually(
            [this] {
                int unacknowledged = -1;
                return ioctl(client_, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0;
            },
            std::chrono::milliseconds(kPatienceMs));
    }

    /// What has arrived; empty when nothing does in time.
    std::string receive(int waitMs = kPatienceMs) const {
        std::string bytes(65536, '\0');
        const auto count = readable(client_, waitMs) ? recv(client_, bytes.data(), bytes.size(), 0) : 0;
        bytes.resize(count > 0 ? count : 0);
        return bytes;
    }

    bool clientClosed() const {
        char byte;
        return readable(client_, kPatienceMs) && recv(client_, &byte, 1, MSG_PEEK) <= 0;
    }

    void hangUp() {
        if (client_ >= 0) close(client_);
        client_ = -1;
    }
    /// Hangs up once the other end has acknowledged that nothing more comes, waiting for its patience at
    /// most; whether it has.
    bool hangUpHeard() {
        shutdown(client_, SHUT_WR);
        const bool heard = test::eventually(
            [this] {
                tcp_info state{};
                socklen_t size = sizeof state;
                return getsockopt(client_, IPPROTO_TCP, TCP_INFO, &state, &size) == 0 &&
                       state.tcpi_state != TCP_FIN_WAIT1;
            },
            std::chrono::milliseconds(kPatienceMs));
        hangUp();
        return heard;
    }

private:
    static bool readable(int descriptor, int waitMs) {
        pollfd watched{descriptor, POLLIN, 0};
        return poll(&watched, 1, waitMs) > 0;
    }

    int listener_;
    int client_ = -1;
    int port_ = 0;
};

}  // namespace niu
