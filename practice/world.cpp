/*
 * Builds and takes down the state that modules share, and turns ledger accounts into Player
 * records.
 */
#include "practice/world.h"

#include "engine/core/numbers.h"

namespace practice {

// Members are built in the order of their declaration, so the ledger already exists when the API
// receives it.
World::World(std::filesystem::path directory, uint64_t seed, std::string signString, std::time_t startTime)
    : dataDirectory(std::move(directory)),
      clock(startTime),
      random(seed),
      api(ledger, std::move(signString)) {}

// This body runs before any member is destroyed, so departing modules still find the clock, ledger
// and hall.
World::~World() {
    // A module may rely on those that were installed before it.
    while (!modules_.empty()) modules_.pop_back();
}

Player World::playerOf(const Account& account) const {
    return {.uid = account.uid,
            .nickname = account.nickname,
            .sex = account.sex,
            .coins = account.coins,
            .picUrl = web.url(account.picture),
            .games = engine::saturatingAdd(account.wins, account.losses),
            .wins = account.wins,
            .vip = ledger.vipDays(account) > 0,
            .coupons = engine::saturatingAdd(account.roll, account.roll1),
            .tips = account.tips};
}

}  // namespace practice
