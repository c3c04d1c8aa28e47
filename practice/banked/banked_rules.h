#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace practice {

inline constexpr std::array<int, 7> kChips = {100, 1'000, 10'000, 100'000, 500'000, 1'000'000, 5'000'000};

/// The ids under which one game sends the messages that all banked games have.
struct BankedCommands {
    int status, bets, bankerRemoved, bankerChanged, apply, resign, bet, queue, history, result, players,
        coins, chat;
};

struct BettingArea {
    int topOdds;     ///< The most that the banker may have to pay for each coin.
    int popularity;  ///< The crowd's liking for it, against the other areas'.
};

/// All that one banked game differs in from another, but for its cards.
struct BankedRules {
    std::string name;  ///< Opens the game's control verbs.
    int roomId;
    int tableId;
    BankedCommands commands;
    std::vector<BettingArea> areas;
    int idleSeconds;
    int bettingSeconds;
    int openingSeconds;
    int leastCoinsToBet;
    int coinMultiple;  ///< A player must own this many times their stakes.
    int64_t leastCoinsToBank;
    int bankerRounds;
    int graceSeconds;  ///< How long a dropped player with nothing at stake keeps the seat.
    std::vector<std::string> chatter;
};

}  // namespace practice
