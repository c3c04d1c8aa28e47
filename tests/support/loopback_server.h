#pragma once

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <netinet/tcp.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>

#include "net/posix.h"

namespace niu {

/// Polls the condition until it holds, for the patience of a loopback server at most: loopback nearly always
/// delivers within the sending call, but a busy machine may take a moment.
template <class Condition>
bool eventually(Condition holds, std::chrono::milliseconds patience = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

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
    /// Sends the bytes and waits, for its patience at most, until they have all reached this process's end of
    /// the connection unread, so that one read there meets them all. Gives how many did.
    int sendWhole(std::string_view bytes) const {
        const int end = clientEnd();
        const int before = unreadAt(end);
        send(bytes);
        const auto arrived = [&] { return unreadAt(end) - before; };
        eventually([&] { return arrived() >= static_cast<int>(bytes.size()); });
        return end < 0 ? 0 : arrived();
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
    /// Hangs up, and waits likewise until this process's end of the connection has heard of it; whether it
    /// has.
    bool hangUpHeard() {
        const int end = clientEnd();
        hangUp();
        return end >= 0 && eventually([end] {
                   pollfd watched{end, POLLRDHUP, 0};
                   return poll(&watched, 1, 0) == 1;
               });
    }

private:
    /// This process's end of the connection to the current client, when it is this process: the socket whose
    /// own address is the client's; else -1.
    int clientEnd() const {
        sockaddr_in client{};
        socklen_t size = sizeof client;
        if (getpeername(client_, reinterpret_cast<sockaddr*>(&client), &size) != 0) return -1;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            const int descriptor = std::stoi(entry.path().filename());
            sockaddr_in own{}, peer{};
            socklen_t ownSize = sizeof own, peerSize = sizeof peer;
            if (descriptor != client_ &&
                getsockname(descriptor, reinterpret_cast<sockaddr*>(&own), &ownSize) == 0 &&
                own.sin_family == AF_INET && own.sin_port == client.sin_port &&
                getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0 &&
                ntohs(peer.sin_port) == port_)
                return descriptor;
        }
        return -1;
    }
    /// The bytes that have reached that end and that it has not read.
    static int unreadAt(int descriptor) {
        int count = -1;
        return descriptor >= 0 && ioctl(descriptor, FIONREAD, &count) == 0 ? count : 0;
    }

    static bool readable(int descriptor, int waitMs) {
        pollfd watched{descriptor, POLLIN, 0};
        return poll(&watched, 1, waitMs) > 0;
    }

    int listener_;
    int client_ = -1;
    int port_ = 0;
};

}  // namespace niu
