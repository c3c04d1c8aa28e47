#pragma once

#include "practice/core/cards.h"
#include "tables/cards/rules/game_logic.h"

// What the flip slot pays and charges, in hundredths of the stake. A player who never changes a card gets
// 82% back in the long run and a perfect one 96%; tests/practice/flip_slot_test.cpp works both out.
namespace practice::flipSlot {

using Hand = Cards;

inline constexpr int64_t kStakeStep = 10'000;
inline constexpr int64_t kHighestStake = 99'990'000;

/// The fees of a game's first, second and third change.
inline constexpr std::array kChangeFees{80, 90, 100};

struct Payout {
    int lowestType;
    const char* name;
    int percent;
};

inline constexpr Payout kPayouts[] = {
    {niu::CardTypeFiveSmall, "五小牛", 2000},
    {niu::CardTypeFiveFlower, "五花牛", 1500},
    {niu::CardTypeBomb, "炸弹牛", 1000},
    {niu::CardTypeBullBull, "牛牛", 300},
    {7, "牛七至牛九", 150},
    {4, "牛四至牛六", 100},
    {1, "牛一至牛三", 50},
    {niu::CardTypeNoBull, "没牛", 0},
};

inline int percentFor(const Hand& hand) {
    const int type = typeOf(hand);
    for (const Payout& payout : kPayouts)
        if (type >= payout.lowestType) return payout.percent;
    return 0;
}

}  // namespace practice::flipSlot
