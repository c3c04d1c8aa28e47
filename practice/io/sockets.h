#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace practice {

class Port;

/// The TCP side of the framed ports. `poll`, `wait` and `wake` are called without the server's lock;
/// everything else, and all that reaches a port, happens with it.
class Sockets {
public:
    /// Runs a job with the server's lock held.
    using Locked = std::function<void(const std::function<void()>&)>;

    explicit Sockets(Locked locked);
    ~Sockets();

    /// Listens on the port's number, or on a free one that it then keeps. The result is the fault, if any.
    [[nodiscard]] std::optional<std::string> listen(Port& port);
    void stopListening();
    void dropConnections();

    /// Handles all that has arrived.
    void poll();
    /// Sleeps until something has been handled, `wake` is called or the time is up.
    void wait(double seconds);
    void wake();

private:
    struct State;
    class Connection;
    class Listener;

    std::unique_ptr<State> state_;
};

}  // namespace practice
