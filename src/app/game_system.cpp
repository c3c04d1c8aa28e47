/*
 * Keeps the one server table and finds mini-game records in it by name.
 */
#include "app/game_system.h"

#include "engine/core/immortal.h"

namespace niu {

GameSystem* GameSystem::getInstance() {
    return &engine::immortal<GameSystem>();
}

// Empties the object in place: pointers to the table stay valid, but those from yuleConfig do not.
void GameSystem::releaseGameSystem() {
    *getInstance() = {};
}

const YuleConfig* GameSystem::yuleConfig(const std::string& name) const {
    const auto found = yuleConfigs.find(name);
    return found == yuleConfigs.end() ? nullptr : &found->second;
}

void GameSystem::chooseMiniGameServer(const YuleConfig& server) {
    miniGameHost = server.ip;
    miniGamePort = server.port;
}

}  // namespace niu
