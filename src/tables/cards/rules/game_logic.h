#pragma once

#include <array>
#include <cstdint>

namespace niu {

/// A card: the suit in the high nibble (diamonds, clubs, hearts, spades) and the rank, 1 to 13, in the low
/// one. 0 is no card, or one that lies face down.
using cardCode = uint8_t;

inline constexpr int kHandSize = 5;
inline constexpr int kDeckSize = 52;

constexpr int rankOf(cardCode card) {
    return card & 0x0F;
}

constexpr int suitOf(cardCode card) {
    return card >> 4;
}

/// Whether a number is one of the 52 cards. Whatever else a server sends counts as nothing in a hand.
constexpr bool isCard(int code) {
    return code > 0 && code <= 0x3D && (code & 0x0F) >= 1 && (code & 0x0F) <= 13;
}

/// What a hand is; the higher code wins. 1 to 9 are bull one to bull nine.
enum CardType : uint8_t {
    CardTypeNoBull = 0,
    CardTypeBullBull = 10,
    CardTypeBomb = 103,
    CardTypeFiveFlower = 105,
    CardTypeFiveSmall = 106,
};

/// The card rules of Niu-Niu. A hand has five cards: any other count holds no bull and beats nothing.
class GameLogic {
public:
    /// One deck, suit by suit from ace to king.
    static const std::array<cardCode, kDeckSize> m_cbCardListData;

    /// The rank, with 10 for a jack, queen or king; 0 for what is no card.
    static uint8_t GetCardLogicValue(cardCode card);

    /// Kings first and aces last; within a rank, spades first.
    static void SortCardList(cardCode* cards, uint8_t count);

    /// Draws `count` cards, at most 52, from a fresh deck with the process's generator.
    static void RandCardList(cardCode* out, uint8_t count);

    /// Classifies a hand, and sorts it unless it is five-small. A hand that holds what is no card can still
    /// hold a bull, but is never five-small, five-flower or a bomb.
    static CardType GetCardType(cardCode* cards, uint8_t count);

    /// The multiplier of the hand's type, or 0 for a wrong count. Sorts as `GetCardType` does.
    static uint8_t GetTimes(cardCode* cards, uint8_t count);

    /// Moves three cards that make a multiple of ten to the front; false, and no change, if there are none.
    static bool GetOxCard(cardCode* cards, uint8_t count);

    /// Whether the cards together make a multiple of ten.
    static bool IsIntValue(const cardCode* cards, uint8_t count);

    /// Whether `first` beats `next`. When both hold a bull they are sorted as by `GetCardType`.
    static bool CompareCard(cardCode* first, cardCode* next, uint8_t count, bool firstHasBull,
                            bool nextHasBull);
};

}  // namespace niu
