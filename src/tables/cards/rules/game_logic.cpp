/*
 * Deals, classifies and compares hands of card codes. The search for a spare pair carries the bull
 * rules: a hand has a bull when two cards can be left out so that the other three make a multiple
 * of ten. Classifying can reorder the caller's array, and the comparison of two bombs relies on
 * that order.
 */
#include "tables/cards/rules/game_logic.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>

namespace niu {
namespace {

constexpr int kRanks = 13;
constexpr int kTen = 10;
constexpr int kHighestSmallRank = 4;
/// Four of a kind always cover the middle of a sorted hand.
constexpr int kMiddle = 2;

using Cards = std::span<const cardCode>;

constexpr std::array<cardCode, kDeckSize> freshDeck() {
    std::array<cardCode, kDeckSize> deck{};
    // For i = 14 the suit is 1 and the rank 2, which gives 0x12, the two of clubs.
    for (int i = 0; i < kDeckSize; ++i) deck[i] = static_cast<cardCode>((i / kRanks) << 4 | (i % kRanks + 1));
    return deck;
}

bool outranks(cardCode a, cardCode b) {
    // Equal ranks fall back on the whole code, where the suit nibble decides. Two equal cards do
    // not outrank each other, as `std::sort` requires.
    return rankOf(a) != rankOf(b) ? rankOf(a) > rankOf(b) : a > b;
}

int valueOf(Cards cards) {
    int sum = 0;
    for (const cardCode card : cards) sum += GameLogic::GetCardLogicValue(card);
    return sum;
}

int countRanks(Cards cards, int lowest, int highest) {
    const auto inRange = [=](cardCode card) { return rankOf(card) >= lowest && rankOf(card) <= highest; };
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), inRange));
}

/// The positions of the first two cards without which the rest make a multiple of ten.
std::optional<std::pair<int, int>> findSparePair(Cards hand) {
    const int sum = valueOf(hand);
    for (int i = 0; i < kHandSize; ++i) {
        for (int j = i + 1; j < kHandSize; ++j) {
            // With the values 10, 7, 3, 5, 4 the sum is 29, and only leaving out 5 and 4 works,
            // since 10 + 7 + 3 = 20.
            if ((sum - valueOf(std::array{hand[i], hand[j]})) % kTen == 0) return std::pair(i, j);
        }
    }
    return {};
}

cardCode highestOf(const cardCode* hand) {
    // `outranks` puts high cards first, so the minimum in its order is the highest card.
    return *std::min_element(hand, hand + kHandSize, outranks);
}

}  // namespace

constinit const std::array<cardCode, kDeckSize> GameLogic::m_cbCardListData = freshDeck();

uint8_t GameLogic::GetCardLogicValue(cardCode card) {
    return isCard(card) ? static_cast<uint8_t>(std::min(rankOf(card), kTen)) : 0;
}

void GameLogic::SortCardList(cardCode* cards, uint8_t count) {
    std::sort(cards, cards + count, outranks);
}

void GameLogic::RandCardList(cardCode* out, uint8_t count) {
    auto pool = m_cbCardListData;
    for (int drawn = 0; drawn < std::min<int>(count, kDeckSize); ++drawn) {
        const int left = kDeckSize - drawn;
        // The last card still in the pool fills the gap of the drawn one, and the next draw leaves
        // that last place out. So no card comes twice.
        out[drawn] = std::exchange(pool[lrand48() % left], pool[left - 1]);
    }
}

CardType GameLogic::GetCardType(cardCode* cards, uint8_t count) {
    if (count != kHandSize) return CardTypeNoBull;
    const Cards hand(cards, count);
    const int sum = valueOf(hand);
    const bool whole = std::all_of(hand.begin(), hand.end(), isCard);
    // An ace, ace, two, two, three add up to 9 and pass; an ace, two, two, three, three add up to
    // 11 and do not.
    if (whole && countRanks(hand, 0, kHighestSmallRank) == kHandSize && sum <= kTen) return CardTypeFiveSmall;

    SortCardList(cards, count);
    // `hand` is a view of `cards`, so it sees the order the sort has just made.
    const int middleRank = rankOf(hand[kMiddle]);
    if (whole && countRanks(hand, middleRank, middleRank) == 4) return CardTypeBomb;
    // Must come before the search for a bull, because five court cards are worth 50 and would
    // count as bull-bull.
    if (whole && countRanks(hand, 0, kTen) == 0) return CardTypeFiveFlower;
    if (!findSparePair(hand)) return CardTypeNoBull;
    // Three cards make a multiple of ten, so the last digit of the sum belongs to the spare pair:
    // 29 gives bull nine.
    return sum % kTen == 0 ? CardTypeBullBull : static_cast<CardType>(sum % kTen);
}

uint8_t GameLogic::GetTimes(cardCode* cards, uint8_t count) {
    if (count != kHandSize) return 0;
    switch (const CardType type = GetCardType(cards, count)) {
        case CardTypeFiveSmall: return 8;
        case CardTypeFiveFlower: return 5;
        case CardTypeBomb: return 4;
        case CardTypeBullBull: return 3;
        // Bull eight and nine count double; lower bulls and no bull count once.
        default: return type >= 8 ? 2 : 1;
    }
}

bool GameLogic::GetOxCard(cardCode* cards, uint8_t count) {
    if (count != kHandSize) return false;
    const auto pair = findSparePair({cards, count});
    if (!pair) return false;
    // The later card goes to the end, and then the earlier one just before it.
    std::rotate(cards + pair->second, cards + pair->second + 1, cards + count);
    // Stops short of the last place, where the later card already lies. For A B C D E with the
    // pair B and D, the first step gives A B C E D and this one A C E B D.
    std::rotate(cards + pair->first, cards + pair->first + 1, cards + count - 1);
    return true;
}

bool GameLogic::IsIntValue(const cardCode* cards, uint8_t count) {
    // A sum of 0 passes too, so no cards at all, or only numbers that are no cards, give true.
    return valueOf({cards, count}) % kTen == 0;
}

bool GameLogic::CompareCard(cardCode* first, cardCode* next, uint8_t count, bool firstHasBull,
                            bool nextHasBull) {
    if (count != kHandSize) return false;
    if (firstHasBull != nextHasBull) return firstHasBull;
    if (firstHasBull) {
        const CardType firstType = GetCardType(first, count);
        const CardType nextType = GetCardType(next, count);
        if (firstType != nextType) return firstType > nextType;
        // `GetCardType` has sorted both hands by now, so the middle card is one of the four.
        if (firstType == CardTypeBomb) return rankOf(first[kMiddle]) > rankOf(next[kMiddle]);
    }
    // Hands without a bull arrive here unsorted, which is why the highest card is searched for and
    // not read from the front.
    return outranks(highestOf(first), highestOf(next));
}

}  // namespace niu
