#pragma once

#include <cassert>
#include <string>

#include "app/prelude.h"
#include "net/codec/packet.h"

namespace niu {

class Connection;

/// The refusals that mean the same in every game.
enum SharedRefusal { kShortOfCoins = -4, kNotLoggedIn = -6, kShortOfCoinsToBet = -13 };

/// One socket message. The same class sends a request and reads the reply or push of that command, and
/// says no more than which fields these have, in which order:
///
///     struct matchMsg : LobbyMessage<3> {
///         void writeBody(OutputPacket& out) const override { out << me().uid << me().coins; }
///         void readBody(InputPacket& in) override { in >> skip<int32_t> >> me().tableId; }
///     };
class Message : public RefCounted {
public:
    const int cmd;
    int result = 0;    ///< Negative for a failure.
    std::string text;  ///< The server's words for the result.

    /// Builds the frame and queues it on the message's connection. A push, which has no request body, and
    /// a frame that lost a field send nothing.
    void send();

    /// The finished frame of the request; not `intact` when a field did not fit.
    OutputPacket frame() const;

    /// Reads the result head and, unless it reports a failure, the body. A push without a head overrides it.
    virtual void parseData(InputPacket& in);

    bool failed() const { return result < 0; }

    /// The message as the class of its command, for the cases of a switch on `cmd`.
    template <class T>
    T& as() {
        assert(dynamic_cast<T*>(this));
        return static_cast<T&>(*this);
    }

protected:
    explicit Message(int command) : cmd(command) {}

    virtual Connection& connection() const = 0;
    virtual void writeBody(OutputPacket&) const {}
    virtual void readBody(InputPacket&) {}

    void readHead(InputPacket& in);
};

/// The base of the messages of command `Id` on the connection `Manager::getInstance()`.
template <class Manager, int Id>
class MessageOn : public Message {
public:
    static constexpr int kId = Id;

    MessageOn() : Message(Id) {}

private:
    Connection& connection() const final { return *Manager::getInstance(); }
};

/// A new message of whichever of `Classes` has the command id; null when none has.
template <class... Classes>
Ref<Message> createFromTable(int id) {
    Ref<Message> message;
    ((id == Classes::kId && (message = makeRef<Classes>())) || ...);
    return message;
}

/// Asks a factory for a message, lets `fill` set its request fields, and sends it. Nothing is sent while the
/// factory's table has no such class.
template <class T, class Factory, class Fill>
void sendThrough(Factory& factory, Fill fill) {
    const Ref<Message> message = factory.createMessage(T::kId);
    if (auto* request = dynamic_cast<T*>(message.get())) {
        fill(*request);
        request->send();
    }
}

}  // namespace niu
