#pragma once

#include <array>
#include <string>

#include "engine/core/immortal.h"
#include "minigames/fun_table_bean.h"

namespace niu {

/// Two of the horses 1 to 6, the lower first, and what a bet on them pays.
struct HorsePair {
    uint8_t first;
    uint8_t second;
    uint8_t odds;
};

/// By pair code less one.
// clang-format off
inline constexpr std::array<HorsePair, 15> kHorsePairs = {{
    {1, 6, 16}, {1, 5, 12}, {1, 4, 10}, {1, 3, 8}, {1, 2, 6},
    {2, 6, 20}, {2, 5, 16}, {2, 4, 12}, {2, 3, 10},
    {3, 6, 30}, {3, 5, 20}, {3, 4, 16},
    {4, 6, 40}, {4, 5, 30},
    {5, 6, 80},
}};
// clang-format on

/// Null for a code outside 1 to 15.
constexpr const HorsePair* findHorsePair(int pairCode) {
    return pairCode >= 1 && pairCode <= std::ssize(kHorsePairs) ? &kHorsePairs[pairCode - 1] : nullptr;
}

/// All that the server has said about the horse table. Bets are indexed by the pair code less one.
struct HorseTableBean : FunTableBean {
    static constexpr uint8_t kNoResult = 255;

    using Bets = std::array<int64_t, kHorsePairs.size()>;

    uint8_t pairHorse1 = kNoResult;
    uint8_t pairHorse2 = kNoResult;
    uint8_t odds = kNoResult;
    Bets myBets{};
    Bets allBets{};
    std::string bestUserName;
    int64_t bestUserWin = 0;
    int64_t myWin = 0;
    int64_t myTotalBet = 0;

    HorseTableBean() : FunTableBean{.minMoney = 20'000} {}

    static HorseTableBean* getInstance() { return &engine::immortal<HorseTableBean>(); }
    /// Goes back to the start values.
    static void releaseHorseTableBean() { *getInstance() = {}; }
};

inline HorseTableBean& horseTable() {
    return *HorseTableBean::getInstance();
}

}  // namespace niu
