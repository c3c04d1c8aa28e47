/*
 * Passes hands to the card rules and reads cards from text for the control verbs.
 */
#include "practice/core/cards.h"

#include <cctype>

namespace practice {

niu::CardType typeOf(Cards cards) {
    return niu::GameLogic::GetCardType(cards.data(), niu::kHandSize);
}

uint8_t multipleOf(Cards cards) {
    return niu::GameLogic::GetTimes(cards.data(), niu::kHandSize);
}

niu::cardCode parseCard(std::string_view text) {
    constexpr std::string_view kRanks = "A23456789TJQK", kSuits = "DCHS";
    const bool ten = text.starts_with("10");
    if (text.size() != (ten ? 3 : 2)) return 0;
    const size_t rank = kRanks.find(ten ? 'T' : text.front());
    const size_t suit = kSuits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(text.back()))));
    if (rank == kRanks.npos || suit == kSuits.npos) return 0;
    // The suit goes in the high four bits and the rank, counted from 1, in the low ones: "KS"
    // gives 0x3D and "10H" gives 0x2A. No card comes out as 0, which is left to mean a refusal.
    return static_cast<niu::cardCode>(suit << 4 | (rank + 1));
}

}  // namespace practice
