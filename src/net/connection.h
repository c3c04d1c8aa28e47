#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/broadcast.h"
#include "engine/core/immortal.h"
#include "engine/core/timers.h"
#include "net/codec/packet_parser.h"
#include "net/message.h"

namespace niu {

class TCPSocket;

/// How often a scene tells its server that the player is still there.
inline constexpr float kHeartBeatSeconds = 20;

struct ServerAddress {
    std::string host;
    int port = 0;
};

/// All that one connection of the client differs in from another.
struct ConnectionProfile {
    ServerAddress (*address)();  ///< Asked before every attempt.
    float retryPause;            ///< Seconds after each failed attempt of a reconnection.
    float pollInterval;
    Broadcast<> connected;
    Broadcast<> connecting;
    Broadcast<> disconnected;
    Broadcast<Message> message;
    Ref<Message> (*createMessage)(int id);
    bool broadcastsDelivery = false;  ///< Whether observers also see what `onDelivery` gets.
};

/// A connection to a game server. It connects and reconnects without blocking, polls its socket, and
/// broadcasts each frame as a message. Everything here happens on the main thread: a worker only ever has a
/// copy of the address and a socket of its own. Observers may stop, restart or release it at any time.
class Connection : public RefCounted, public Timers {
public:
    /// Takes the order number of a purchase that was delivered, on whichever connection. Set at launch.
    static inline std::function<void(const std::string& orderNo)> onDelivery;
    /// When set, sees every good frame that arrives, unscrambled and unread, before it is delivered.
    static inline std::function<void(Connection&, const InputPacket&)> frameTap;

    /// One attempt, which ends in the broadcast `connected` or `disconnected`.
    void startSocket();
    /// Posts `connecting` and makes up to five attempts. Does nothing while it is already doing so.
    void reStartSocket();
    /// Silently drops the socket, and any attempt that is under way.
    void disconnect();
    bool isConnected();

    /// Queues a finished frame for the next poll. Without a socket it is dropped.
    bool sendPacket(const OutputPacket& frame);

    void registerUpdate();
    void unRegisterUpdate();
    /// The poll: sends what waits, and delivers every whole frame up to the first bad or unknown one.
    void update();

    /// Parses an unscrambled frame and hands the message on. False when the command table lacks it.
    bool deliver(InputPacket& frame);

protected:
    explicit Connection(const ConnectionProfile& profile) : profile_(profile) {}

private:
    void createSocketThread();
    void reConnectSocketThread();
    void attemptEnded(std::shared_ptr<TCPSocket> socket, bool connected);
    void onConnected();
    void notifyDisconnect();

    const ConnectionProfile profile_;
    std::shared_ptr<TCPSocket> socket_;
    PacketParser parser_;
    /// A worker's only way back to this object. Dropping it voids the attempt.
    std::shared_ptr<Connection*> attempt_;
    int reconnectTries_ = 0;
    bool reconnecting_ = false;
};

/// A connection of which there is one at a time. `Manager` derives from it and gives the profile.
template <class Manager>
class SingleConnection : public Connection {
public:
    static Manager* getInstance() {
        if (!instance()) instance() = makeRef<Manager>();
        return instance();
    }

    /// Disconnects and forgets the instance, if there is one; the next `getInstance` makes a fresh one.
    static void releaseSocketManager() {
        if (const Ref<Manager> released = std::exchange(instance(), {})) released->disconnect();
    }

protected:
    using Connection::Connection;

private:
    static Ref<Manager>& instance() { return immortal<Ref<Manager>>(); }
};

}  // namespace niu
