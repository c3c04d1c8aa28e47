/*
 * Moves bytes between TCP clients and the ports. A listener accepts a client and makes a
 * connection, which parses the input, hands whole frames to the port and queues what the port
 * sends back. Each socket wait ends in one step run under the lock, which may start the next wait.
 * The steps run inside `poll` and `wait`, so traffic moves only while those are being called.
 */
#include "practice/io/sockets.h"

#include <fmt/format.h>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <map>
#include <set>

#include "net/codec/packet_parser.h"
#include "practice/core/port.h"

// Asio only tells when a socket is ready. The reads and writes never block and are made with the server's
// lock held, so that whichever thread holds it may send.
namespace practice {

using asio::ip::tcp;

struct Sockets::State {
    Locked locked;
    asio::io_context context{};
    // Without this the context would stop once no wait was pending, and later calls of `poll` and
    // `wait` would return at once.
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::map<Port*, std::shared_ptr<Listener>> listeners{};
    std::set<std::shared_ptr<Connection>> connections{};
};

class Sockets::Connection : public Peer, public std::enable_shared_from_this<Connection> {
public:
    Connection(State& state, Port& port, tcp::socket socket)
        : Peer(port), state_(state), socket_(std::move(socket)) {
        asio::error_code ignored;
        socket_.non_blocking(true, ignored);
        socket_.set_option(tcp::no_delay(true), ignored);
    }

    void send(OutputPacket packet) override {
        if (!socket_.is_open() || !packet.intact()) return;
        // The frame count goes into the encoding, so a packet dropped above must not use up a
        // number, and frames have to be queued in this order.
        packet.EncryptBuffer(framesSent_++);
        // Output left over means that a write wait is already pending, and its `flush` will take
        // the new bytes along.
        const bool waiting = !output_.empty();
        output_.append(packet.bytes().data(), packet.bytes().size());
        if (output_.size() > kLargestBacklog) return close();
        if (!waiting) flush();
    }

    /// The wait for input then ends, and `receive` reports the loss.
    void close() override {
        asio::error_code ignored;
        socket_.close(ignored);
    }

    void receive() {
        std::array<char, kReadSize> buffer;
        asio::error_code error;
        const size_t count = socket_.read_some(asio::buffer(buffer), error);
        // The parser drops what follows a frame's end, which only it can see coming.
        for (size_t i = 0; i < count && socket_.is_open(); ++i)
            if (parser_.parse(&buffer[i], 1, frame_) && frame_.CrevasseBuffer() >= 0)
                port().dispatch(*this, frame_);

        if (socket_.is_open() && (!error || error == asio::error::would_block))
            return whenReady(tcp::socket::wait_read, &Connection::receive);
        close();
        port().onClosed(*this);
        // The shared pointer held by the caller, a finished wait or `accept`, keeps this object
        // alive past the erase.
        state_.connections.erase(shared_from_this());
    }

private:
    static constexpr size_t kReadSize = 16 << 10;
    static constexpr size_t kLargestBacklog = 1 << 20;

    void flush() {
        asio::error_code error;
        // A partial write is normal: if 600 of 1000 bytes are taken, 400 stay and wait for room.
        output_.erase(0, socket_.write_some(asio::buffer(output_), error));
        if (error && error != asio::error::would_block) return close();
        if (!output_.empty()) whenReady(tcp::socket::wait_write, &Connection::flush);
    }

    // The step runs even if the wait was cancelled, since its own read or write then meets the
    // error. That is how a closed connection gets to the end of `receive` and to `onClosed`.
    void whenReady(tcp::socket::wait_type kind, void (Connection::*step)()) {
        socket_.async_wait(kind, [self = shared_from_this(), step](const asio::error_code&) {
            self->state_.locked([&] { std::invoke(step, self); });
        });
    }

    State& state_;
    tcp::socket socket_;
    niu::PacketParser parser_;
    InputPacket frame_;
    std::string output_;
    unsigned framesSent_ = 0;
};

class Sockets::Listener : public std::enable_shared_from_this<Listener> {
public:
    Listener(State& state, Port& port) : state_(state), port_(port), acceptor_(state.context) {}

    asio::error_code open() {
        asio::error_code error;
        acceptor_.open(tcp::v4(), error);
        if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor_.non_blocking(true, error);
        if (!error)
            acceptor_.bind({asio::ip::address_v4::loopback(), static_cast<uint16_t>(port_.number)}, error);
        if (!error) acceptor_.listen(tcp::acceptor::max_listen_connections, error);
        // With number 0 the system chooses a port; storing the choice lets a later `listen` ask
        // for the same one.
        if (!error) port_.number = acceptor_.local_endpoint(error).port();
        if (!error) accept();
        return error;
    }

    void close() {
        asio::error_code ignored;
        acceptor_.close(ignored);
    }

private:
    void accept() {
        // Closing cancels the pending wait, whose handler ends here without a new one, and so lets
        // go of the listener.
        if (!acceptor_.is_open()) return;
        asio::error_code error;
        tcp::socket socket = acceptor_.accept(error);
        if (!error) {
            const auto connection = std::make_shared<Connection>(state_, port_, std::move(socket));
            // `receive` may find the connection lost already and erase it, so it has to be in the
            // set first.
            state_.connections.insert(connection);
            connection->receive();
        }
        acceptor_.async_wait(tcp::acceptor::wait_read, [self = shared_from_this()](const asio::error_code&) {
            self->state_.locked([&] { self->accept(); });
        });
    }

    State& state_;
    Port& port_;
    tcp::acceptor acceptor_;
};

Sockets::Sockets(Locked locked) : state_(std::make_unique<State>()) {
    state_->locked = std::move(locked);
}

Sockets::~Sockets() = default;

std::optional<std::string> Sockets::listen(Port& port) {
    if (state_->listeners.contains(&port)) return std::nullopt;
    const auto listener = std::make_shared<Listener>(*state_, port);
    if (const auto error = listener->open())
        return fmt::format("cannot listen on port {}: {}", port.number, error.message());
    state_->listeners[&port] = listener;
    return std::nullopt;
}

void Sockets::stopListening() {
    for (const auto& [port, listener] : std::exchange(state_->listeners, {})) listener->close();
}

void Sockets::dropConnections() {
    // `close` leaves the set alone, and the erasing follows in a later `receive`, so the loop's
    // iterator stays valid.
    for (const auto& connection : state_->connections) connection->close();
}

void Sockets::poll() {
    while (state_->context.poll() > 0) continue;
}

// Handles one event at most. Rounding up turns 0.2 ms into 1 ms; rounded down it would be 0, and a
// caller looping towards a deadline would spin.
void Sockets::wait(double seconds) {
    state_->context.run_one_for(
        std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
}

void Sockets::wake() {
    // If nobody sleeps, the empty job stays queued and ends the next `wait` at once, unless `poll`
    // takes it first.
    asio::post(state_->context, [] {});
}

}  // namespace practice
