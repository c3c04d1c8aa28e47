#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace niu {

// The names of the mini-games' records in a sign-in reply.
inline constexpr char kFruitServer[] = "furit";
inline constexpr char kHorseServer[] = "horse";
inline constexpr char kDragonTigerServer[] = "kestova";

/// One mini-game's server and limits.
struct YuleConfig {
    std::string name;
    std::string ip;
    int port = 0;
    int64_t reqmoney = 0;  ///< Least coins to bet.
    int onebet = 0;        ///< The bet unit.
    int speakmoney = 0;    ///< Least coins to chat.
    bool open = false;
};

/// The server table: where the lobby server and the mini-game servers are.
struct GameSystem {
    std::string lobbyHost;
    int lobbyPort = 0;
    std::map<std::string, YuleConfig> yuleConfigs;
    int yuleOpen = 0;
    std::string miniGameHost;
    int miniGamePort = 0;
    float uiScale = 1;

    static GameSystem* getInstance();
    /// The next `getInstance` gives an empty table.
    static void releaseGameSystem();

    /// The record of that name, or null when no sign-in reply carried one.
    const YuleConfig* yuleConfig(const std::string& name) const;
    /// Makes it the server that the next mini-game connection goes to.
    void chooseMiniGameServer(const YuleConfig& server);
};

}  // namespace niu
