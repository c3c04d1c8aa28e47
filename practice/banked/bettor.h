#pragma once

#include <numeric>
#include <span>
#include <vector>

#include "practice/core/player.h"
#include "practice/core/wire.h"

// What the games in which everybody bets against one banker have in common.
namespace practice {

/// Coins for each betting area; area 1 is at index 0.
struct AreaCoins : std::vector<int64_t> {
    using vector::vector;

    int64_t sum() const { return std::accumulate(begin(), end(), int64_t{0}); }
};
OutputPacket& operator<<(OutputPacket& out, const AreaCoins& amounts);

/// Somebody at a banked table, be it an account or a computer player.
struct Bettor : Player {
    enum class Presence { Here, Dropped, Left };

    AreaCoins bets;     ///< This round's stakes, which have left `coins`.
    AreaCoins results;  ///< What each area won or lost, once the round is settled.
    int64_t winSinceSeated = 0;
    Presence presence = Presence::Here;
    double droppedAt = 0;
};

/// The count and then a row for each: user id, nickname, coins, sex, profile. A list too long for a frame is
/// cut short.
void writeRows(OutputPacket& out, std::span<const Bettor* const> players);

/// The total and then the rows of one page, counted from 1. A page that does not exist has no rows.
void writePage(OutputPacket& out, std::span<const Bettor* const> players, int page, int pageSize);

}  // namespace practice
