/*
 * Starts from the lobby's profile, so its other settings carry over here and only the two assigned
 * fields differ.
 */
#include "dragontiger/net/dt_socket_manager.h"

namespace niu {
namespace {

ConnectionProfile dragonTigerProfile() {
    ConnectionProfile profile = SocketManager::lobbyProfile();
    profile.address = miniGameAddress;
    profile.retryPause = 1;
    return profile;
}

}  // namespace

DTSocketManager::DTSocketManager() : SingleConnection(dragonTigerProfile()) {}

}  // namespace niu
