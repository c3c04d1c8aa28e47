#include "minigames/fun_socket_manager.h"

#include "app/game_system.h"
#include "minigames/fun_message_factory.h"

namespace niu {
namespace {

ServerAddress miniGameAddress() {
    const GameSystem* servers = GameSystem::getInstance();
    return {servers->miniGameHost, servers->miniGamePort};
}

}  // namespace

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
