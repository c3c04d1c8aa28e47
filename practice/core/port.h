#pragma once

#include <functional>
#include <map>

#include "practice/core/wire.h"

namespace practice {

class Port;

/// One client connection. Do not keep it beyond a handler: keep its user id and use `World::push`.
class Peer {
public:
    explicit Peer(Port& port) : port_(port) {}
    virtual ~Peer() = default;

    /// Neither of these calls back into a game, so both are safe while one walks its players.
    virtual void send(OutputPacket packet) = 0;
    virtual void close() = 0;

    Port& port() const { return port_; }

    int uid = 0;          ///< 0 until the login is accepted.
    int matchedRoom = 0;  ///< A mini-game's seat request does not name its game again.

private:
    Port& port_;
};

/// The commands that one listening port understands. Every request opens with the sender's user id, so
/// handlers get the packet from the field after it, and only from peers who are logged in under that id.
class Port {
public:
    using Handler = std::function<void(Peer&, InputPacket&)>;

    void on(int command, Handler handler) { handlers_[command] = std::move(handler); }

    void dispatch(Peer& peer, InputPacket& in) const;

    Handler onLogin;  ///< Gets the whole body, from any peer.
    Handler onOtherCommand;
    std::function<void(Peer&)> onClosed;

    int number = 0;  ///< The TCP port; 0 until it is bound.

private:
    std::map<int, Handler> handlers_;
};

}  // namespace practice
