#include "dragontiger/net/dt_socket_manager.h"

#include "app/game_system.h"

namespace niu {
namespace {

ConnectionProfile dragonTigerProfile() {
    ConnectionProfile profile = SocketManager::lobbyProfile();
    profile.address = [] {
        const GameSystem* servers = GameSystem::getInstance();
        return ServerAddress{servers->miniGameHost, servers->miniGamePort};
    };
    profile.retryPause = 1;
    return profile;
}

}  // namespace

DTSocketManager::DTSocketManager() : SingleConnection(dragonTigerProfile()) {}

}  // namespace niu
