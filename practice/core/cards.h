#pragma once

#include <array>
#include <string_view>
#include "tables/cards/rules/game_logic.h"

namespace practice {

// The card rules as the games use them. Hands are taken by value, since the rules sort what they are given.

using Cards = std::array<niu::cardCode, niu::kHandSize>;

niu::CardType typeOf(Cards cards);
/// What the hand's type multiplies a stake by.
uint8_t multipleOf(Cards cards);

/// A card written like "KS", "10H" or "Td", for the control verbs; 0 for any other text.
niu::cardCode parseCard(std::string_view text);

}  // namespace practice
