#include <gmock/gmock.h>

#include "tables/cards/rules/game_logic.h"

namespace niu {
namespace {

using Hand = std::array<cardCode, kHandSize>;

/// Every hand of one deck, each classified from a copy, since classifying sorts it.
std::map<int, int> countEveryHand() {
    const auto& deck = GameLogic::m_cbCardListData;
    std::map<int, int> counts;
    for (int a = 0; a < kDeckSize; ++a)
        for (int b = a + 1; b < kDeckSize; ++b)
            for (int c = b + 1; c < kDeckSize; ++c)
                for (int d = c + 1; d < kDeckSize; ++d)
                    for (int e = d + 1; e < kDeckSize; ++e) {
                        Hand hand{deck[a], deck[b], deck[c], deck[d], deck[e]};
                        ++counts[GameLogic::GetCardType(hand.data(), kHandSize)];
                    }
    return counts;
}

TEST(CardRules, ClassifyAll2598960Hands) {
    const std::map<int, int> expected{{0, 870984},  {1, 171288}, {2, 168072}, {3, 171288}, {4, 168072},
                                      {5, 177408},  {6, 168072}, {7, 171288}, {8, 168072}, {9, 171288},
                                      {10, 190976}, {103, 608},  {105, 768},  {106, 776}};
    EXPECT_EQ(countEveryHand(), expected);
}

TEST(CardRules, EachTypeHasItsMultiplier) {
    const std::tuple<Hand, int, int> cases[] = {
        {{0x01, 0x11, 0x21, 0x31, 0x02}, 106, 8}, {{0x0b, 0x1b, 0x0c, 0x0d, 0x1d}, 105, 5},
        {{0x0d, 0x1d, 0x2d, 0x3d, 0x0c}, 103, 4}, {{0x02, 0x12, 0x22, 0x32, 0x03}, 103, 4},
        {{0x0d, 0x0c, 0x0a, 0x1a, 0x2a}, 10, 3},  {{0x0d, 0x0c, 0x0b, 0x09, 0x19}, 8, 2},
        {{0x0d, 0x0c, 0x0b, 0x03, 0x04}, 7, 1},   {{0x04, 0x14, 0x01, 0x11, 0x21}, 0, 1},
    };
    for (auto [hand, type, times] : cases) {
        EXPECT_EQ(GameLogic::GetCardType(hand.data(), 5), type);
        EXPECT_EQ(GameLogic::GetTimes(hand.data(), 5), times);
        EXPECT_EQ(GameLogic::GetTimes(hand.data(), 4), 0);
    }
}

TEST(CardRules, WhatIsNoCardCountsNothingAndMakesNoShape) {
    // But for the last, each hand would be five-small, five-flower or a bomb if its odd bytes were cards.
    const std::pair<Hand, int> cases[] = {
        {{0x01, 0x02, 0x03, 0x00, 0x00}, CardTypeNoBull},    // small ranks, and 0 for the missing two
        {{0x01, 0x11, 0x21, 0x31, 0x40}, CardTypeNoBull},    // four aces and a suit past spades
        {{0x3d, 0x4e, 0x0f, 0x1d, 0x2d}, CardTypeBullBull},  // three kings and two ranks past the king
        {{0x0d, 0x1d, 0x2d, 0x3d, 0x4d}, CardTypeBullBull},  // a fifth king of no suit
        {{0x02, 0x12, 0x22, 0x32, 0x00}, CardTypeNoBull},    // four twos and nothing
        {{0x05, 0x15, 0x25, 0x35, 0x0e}, CardTypeBullBull},  // four fives and a rank past the king
        {{0x0d, 0x0c, 0x0b, 0x07, 0xff}, 7},                 // a plain bull, which the odd byte leaves alone
    };
    for (auto [hand, type] : cases)
        EXPECT_EQ(int{GameLogic::GetCardType(hand.data(), 5)}, type) << testing::PrintToString(hand);
    EXPECT_THAT((std::array{GameLogic::GetCardLogicValue(0x00), GameLogic::GetCardLogicValue(0x0e),
                            GameLogic::GetCardLogicValue(0x4d), GameLogic::GetCardLogicValue(0x3d),
                            GameLogic::GetCardLogicValue(0x31)}),
                testing::ElementsAre(0, 0, 0, 10, 1));
}

TEST(CardRules, SortAndArrangeInPlace) {
    Hand hand{0x01, 0x15, 0x0d, 0x35, 0x03};
    EXPECT_TRUE(GameLogic::GetOxCard(hand.data(), 5));
    EXPECT_EQ(hand, (Hand{0x15, 0x0d, 0x35, 0x01, 0x03}));
    EXPECT_TRUE(GameLogic::IsIntValue(hand.data(), 3));
    EXPECT_FALSE(GameLogic::IsIntValue(hand.data(), 5));
    GameLogic::GetCardType(hand.data(), 5);
    EXPECT_EQ(hand, (Hand{0x0d, 0x35, 0x15, 0x03, 0x01}));

    const Hand small{0x01, 0x11, 0x21, 0x31, 0x02};
    hand = small;
    GameLogic::GetCardType(hand.data(), 5);
    EXPECT_FALSE(GameLogic::GetOxCard(hand.data(), 5));
    EXPECT_EQ(hand, small);
}

TEST(CardRules, TheBetterHandWinsEitherWayRound) {
    const std::pair<Hand, Hand> winnerAndLoser[] = {
        {{0x02, 0x03, 0x05, 0x06, 0x15}, {0x3d, 0x01, 0x12, 0x13, 0x04}},  // a bull beats none
        {{0x02, 0x03, 0x05, 0x06, 0x13}, {0x3d, 0x0c, 0x0b, 0x04, 0x14}},  // the higher bull
        {{0x06, 0x16, 0x26, 0x36, 0x01},
         {0x05, 0x15, 0x25, 0x35, 0x3d}},  // the bomb's rank, not the odd card
        {{0x01, 0x02, 0x03, 0x04, 0x0d}, {0x11, 0x12, 0x13, 0x14, 0x3c}},  // the highest rank
        {{0x01, 0x02, 0x03, 0x04, 0x2d}, {0x31, 0x32, 0x33, 0x34, 0x1d}},  // and then its suit
    };
    const auto hasBull = [](Hand hand) { return GameLogic::GetCardType(hand.data(), 5) != CardTypeNoBull; };
    const auto beats = [&](Hand a, Hand b) {
        return GameLogic::CompareCard(a.data(), b.data(), 5, hasBull(a), hasBull(b));
    };
    for (const auto& [winner, loser] : winnerAndLoser) {
        EXPECT_TRUE(beats(winner, loser));
        EXPECT_FALSE(beats(loser, winner));
    }
}

TEST(CardRules, AFullDrawIsTheWholeDeckShuffled) {
    std::array<cardCode, kDeckSize> deck;
    GameLogic::RandCardList(deck.data(), kDeckSize);
    EXPECT_NE(deck, GameLogic::m_cbCardListData);
    std::sort(deck.begin(), deck.end());
    EXPECT_EQ(deck, GameLogic::m_cbCardListData);
    EXPECT_THAT((std::array{deck[0], deck[12], deck[13], deck[51]}),
                testing::ElementsAre(0x01, 0x0d, 0x11, 0x3d));
}

}  // namespace
}  // namespace niu
