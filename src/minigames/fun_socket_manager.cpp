/*
 * Sets up the one connection that both mini-games share: FunMessageFactory makes its messages, and
 * they and the changes of connection state go out as broadcasts, which FunBaseLayer observes.
 */
#include "minigames/fun_socket_manager.h"

#include "minigames/fun_message_factory.h"
#include "net/socket_manager.h"

namespace niu {

FunSocketManager::FunSocketManager()
    : SingleConnection({
          .address = miniGameAddress,
          .retryPause = 2,
          .pollInterval = 0.01f,
          .connected = kFunConnected,
          .connecting = kFunConnecting,
          .disconnected = kFunDisconnected,
          .message = kFunMessage,
          .createMessage = [](int id) { return FunMessageFactory::getInstance()->createMessage(id); },
          .broadcastsDelivery = true,
      }) {}

}  // namespace niu
