#pragma once

#include <cstdint>
#include <span>

namespace niu {

struct YuleConfig;

/// What the table states of both games hold. Messages write it, and the scene reads it when it hears of them.
struct FunTableBean {
    enum Status { kBetting = 1, kRunning = 2 };

    int tableId = 0;
    int16_t tableStatus = 0;
    uint8_t leftTime = 0;  ///< Seconds.
    int64_t minMoney = 0;  ///< Least coins to bet.
    int betUnit = 10'000;  ///< Coins a chip; always above 0.
    int chatMoney = 10'000;
    bool isResume = false;  ///< The login found the player still seated.
    int onlineNum = 0;

    /// Takes the three limits from the game's server record.
    void setLimits(const YuleConfig& server);
};

/// The saturating sum of the bets on all areas.
int64_t totalOf(std::span<const int64_t> bets);

}  // namespace niu
