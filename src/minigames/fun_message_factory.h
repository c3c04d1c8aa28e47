#pragma once

#include "net/message.h"

namespace niu {

/// The command table of the fruit slot and the horse race.
class FunMessageFactory : public RefCounted {
public:
    static FunMessageFactory* getInstance();
    static void releaseMessageFactory();

    /// Null when the table lacks the id.
    Ref<Message> createMessage(int id) const;
};

/// Sends a request to the mini-game server.
///
///     sendFunMessage<FunMatchPacket>();
///     sendFunMessage<FruitUserBetPacket>([&](auto& bet) { bet.area = 8, bet.amount = 1000; });
template <class T, class Fill>
void sendFunMessage(Fill fill) {
    sendThrough<T>(*FunMessageFactory::getInstance(), fill);
}

template <class T>
void sendFunMessage() {
    sendFunMessage<T>([](T&) {});
}

}  // namespace niu
