/*
 * Copies a game's limits into its table state and adds up bets; a bet unit of 0 or less is passed
 * over, so the previous one stays.
 */
#include "minigames/fun_table_bean.h"

#include <numeric>

#include "app/game_system.h"
#include "app/prelude.h"

namespace niu {

void FunTableBean::setLimits(const YuleConfig& server) {
    minMoney = server.reqmoney;
    chatMoney = server.speakmoney;
    if (server.onebet > 0) betUnit = server.onebet;
}

int64_t totalOf(std::span<const int64_t> bets) {
    return std::accumulate(bets.begin(), bets.end(), int64_t{0}, saturatingAdd<int64_t>);
}

}  // namespace niu
