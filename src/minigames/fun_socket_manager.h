#pragma once

#include "net/connection.h"

namespace niu {

inline constexpr Broadcast<> kFunConnected{"socket_connected"};
inline constexpr Broadcast<> kFunConnecting{"socket_connecting"};
inline constexpr Broadcast<> kFunDisconnected{"socket_disconnected"};
inline constexpr Broadcast<Message> kFunMessage{"socket_message"};

/// The connection to the server of the fruit slot and the horse race.
class FunSocketManager : public SingleConnection<FunSocketManager> {
public:
    FunSocketManager();
};

/// The base of the messages of that server.
template <int Id>
using FunMessage = MessageOn<FunSocketManager, Id>;

}  // namespace niu
