#pragma once

#include <functional>

#include "net/message.h"

namespace niu {

/// Turns a command id into a new message, or null when the command table lacks it.
class MessageFactory : public RefCounted {
public:
    /// The dragon-tiger game's own classes by command id. Set at launch.
    static inline std::function<Ref<Message>(int id)> kestovaTable;

    static MessageFactory* getInstance();
    static void releaseMessageFactory();

    /// From the dragon-tiger table while `dragonTigerMode` is 1, else from the lobby and card-table one.
    Ref<Message> createMessage(int id) const;
    Ref<Message> createCorvaneMsg(int id) const;
    Ref<Message> createKestovaMsg(int id) const;
};

/// Sends the request that the table in force has for the id, if any.
void sendMessage(int id);

/// Sends a request, unless the table in force lacks its class.
///
///     sendMessage<matchMsg>();
///     sendMessage<setMulMsg>([&](auto& request) { request.multiple = 3; });
template <class T, class Fill>
void sendMessage(Fill fill) {
    sendThrough<T>(*MessageFactory::getInstance(), fill);
}

template <class T>
void sendMessage() {
    sendMessage<T>([](T&) {});
}

}  // namespace niu
