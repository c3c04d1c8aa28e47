/*
 * Rates five-card hands and works out how a finished hand's coins move. bestHand() arranges the
 * cards and finds their type, while declaredHand() holds a player's own arrangement against the
 * cards dealt. settle() compares each contender with the banker in two passes, because what a
 * winner can be paid depends on what all the losers bring in.
 */
#include "practice/five_seat/showdown.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace practice::five_seat {
namespace {

using niu::GameLogic;
using niu::kHandSize;

bool hasBull(const Hand& hand) {
    return hand.type != niu::CardTypeNoBull;
}

bool beats(Hand first, Hand second) {
    return GameLogic::CompareCard(first.cards.data(), second.cards.data(), kHandSize, hasBull(first),
                                  hasBull(second));
}

int timesOf(const Hand& hand) {
    return hasBull(hand) ? multipleOf(hand.cards) : 1;
}

}  // namespace

Hand bestHand(Cards cards) {
    const niu::CardType type = GameLogic::GetCardType(cards.data(), kHandSize);
    GameLogic::GetOxCard(cards.data(), kHandSize);
    return {cards, type};
}

std::optional<Hand> declaredHand(const Cards& dealt, const Cards& shown, bool claimsBull) {
    if (!std::is_permutation(dealt.begin(), dealt.end(), shown.begin())) return std::nullopt;
    const niu::CardType type = bestHand(dealt).type;
    // The rare types count without a claim, so their first three cards are not checked.
    if (type > niu::CardTypeBullBull) return Hand{shown, type};
    if (!claimsBull) return Hand{shown};
    if (!GameLogic::IsIntValue(shown.data(), 3)) return std::nullopt;
    return Hand{shown, type};
}

void settle(Contender& banker, std::span<Contender> others, int ante) {
    int64_t collected = 0;
    int64_t owed = 0;
    for (Contender& other : others) {
        const int64_t bet = int64_t{ante} * other.multiple;
        if (beats(other.hand, banker.hand)) {
            other.won = bet * timesOf(other.hand);
            owed += other.won;
        } else {
            // A loser with 500 who bet 200 against a times-three hand loses 500, not 600.
            other.won = -std::min(other.purse, bet * timesOf(banker.hand));
            collected -= other.won;
        }
    }
    const int64_t available = engine::saturatingAdd(banker.purse, collected);
    banker.won = 0;
    for (Contender& other : others) {
        // With a purse of 1000, 500 collected and 3000 owed, a win of 2000 becomes 1000. Rounding
        // down keeps the sum within what is available.
        if (other.won > 0 && owed > available) other.won = other.won * available / owed;
        banker.won -= other.won;
    }
}

}  // namespace practice::five_seat
