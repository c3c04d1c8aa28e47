#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "practice/core/cards.h"
#include "tables/cards/rules/game_logic.h"

// What five-seat hands are worth, and who pays whom.
namespace practice::five_seat {

/// A hand as it was opened.
struct Hand {
    Cards cards{};
    niu::CardType type = niu::CardTypeNoBull;
};

/// The most that the cards make, with the three that make ten first.
Hand bestHand(Cards cards);

/// The hand that a player declares. A bull that is not claimed does not count, except for the three rare
/// types. Nothing when the cards are not those dealt, or the first three do not make the claimed bull.
std::optional<Hand> declaredHand(const Cards& dealt, const Cards& shown, bool claimsBull);

/// One player's part in a showdown.
struct Contender {
    Hand hand;
    int multiple = 0;
    int64_t purse = 0;
    int64_t won = 0;  ///< The outcome; negative for a loss.
};

/// Plays each of the others against the banker for the ante times their multiple times the multiplier of the
/// winning hand. Nobody pays more than their purse: a banker who runs out pays each winner the same share.
void settle(Contender& banker, std::span<Contender> others, int ante);

}  // namespace practice::five_seat
