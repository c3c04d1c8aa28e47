/*
 * Works out the exact odds of the flip slot game from its pay table and then plays it through the
 * API. The odds test first builds the chance of every hand, then finds the best play by working
 * back from the last card change. The API tests fix the coming cards with the "flip" verb, so that
 * hands, fees and payouts are known in advance.
 */
#include "practice/flip_slot/pay_table.h"
#include "tests/practice/fixture.h"

namespace practice::testing {
namespace {

using namespace flipSlot;

/// Suits never count, so a hand is its sorted ranks, and there are few enough of those to try them all.
TEST(FlipSlotOdds, NoWayOfPlayingBeatsTheHouse) {
    constexpr int kRanks = 13, kSuits = 4;
    std::map<Hand, double> chances{{Hand{}, 1.0}};
    // Empty places hold 0 and ranks start at 1, so a partly dealt hand is counted correctly.
    const auto left = [](const Hand& hand, int rank) {
        return kSuits - std::count(hand.begin(), hand.end(), rank);
    };
    // Sorting gives hands with the same ranks one map key. It also keeps empty places in front,
    // which is why dealing can always fill place 0.
    const auto with = [](Hand hand, int place, int rank) {
        hand[place] = static_cast<niu::cardCode>(rank);
        std::sort(hand.begin(), hand.end());
        return hand;
    };
    for (int dealt = 0; dealt < niu::kHandSize; ++dealt) {
        // Takes the old map and leaves an empty one, so hands of the next size are not mixed with
        // the current ones. For a second card of the same rank, the factor is 3 of the cards
        // remaining.
        for (const auto& [hand, chance] : std::exchange(chances, {}))
            for (int rank = 1; rank <= kRanks; ++rank)
                if (left(hand, rank) > 0)
                    chances[with(hand, 0, rank)] += chance * left(hand, rank) / (niu::kDeckSize - dealt);
    }

    std::map<Hand, double> worth;
    for (const auto& [hand, chance] : chances) worth[hand] = percentFor(hand);
    const auto average = [&] {
        double sum = 0;
        for (const auto& [hand, chance] : chances) sum += chance * worth[hand];
        return sum;
    };
    EXPECT_NEAR(average(), 82, 0.5);

    // Runs from the last change to the first: the value of a change depends on the best play after
    // it, which must already be known.
    for (auto fee = kChangeFees.rbegin(); fee != kChangeFees.rend(); ++fee) {
        // A copy, because worth is overwritten during the loop while every hand still needs the
        // values of the later stage.
        const auto afterwards = worth;
        for (auto& [hand, best] : worth) {
            // Starts from standing pat, so a change counts only if its average result less the fee
            // is higher.
            best = percentFor(hand);
            for (int place = 0; place < niu::kHandSize; ++place) {
                double sum = 0;
                for (int rank = 1; rank <= kRanks; ++rank)
                    if (left(hand, rank) > 0)
                        sum += left(hand, rank) * afterwards.at(with(hand, place, rank));
                // The card thrown out does not return to the deck, so left counts it as gone and
                // the divisor leaves out the whole hand.
                best = std::max(best, sum / (niu::kDeckSize - niu::kHandSize) - *fee);
            }
        }
    }
    EXPECT_NEAR(average(), 96, 0.5);
}

class FlipSlotApi : public PracticeTest {
protected:
    Json::Value bet(int stake) {
        return call(guest, "Slots.bet", json::object({{"betMoney", stake}}))["data"];
    }
    // Sends a stake of 1 that must not count: the total of 37'000 below comes from the real bet of
    // 10'000 and its fees.
    Json::Value change(int card) {
        return call(guest, "Slots.changeCard", json::object({{"betMoney", 1}, {"unsetCard", card}}))["data"];
    }
    Json::Value settle() { return call(guest, "Slots.settlement")["data"]; }

    Guest guest = signInGuest();
};

TEST_F(FlipSlotApi, RefusesWhatTheRulesDoNotAllow) {
    for (const int stake : {0, -10'000, 15'000, 100'000'000}) EXPECT_EQ(bet(stake)["result"], -2) << stake;
    EXPECT_EQ(bet(210'000)["result"], -1);
    EXPECT_EQ(change(0x31)["status"], 4);

    // The first five cards are dealt and the next three replace changed ones, in this order.
    server->control({"flip", "As", "Kh", "Qd", "Jc", "2h", "3h", "4h", "9h"});
    EXPECT_EQ(bet(10'000)["cardInfo"]["c5"], 0x22);
    // Covers no card, a card not in the hand, and a number that would shrink to 0x31 if cut to one
    // byte.
    for (const int stranger : {0, 0x32, 0x131}) EXPECT_EQ(change(stranger)["result"], 0) << stranger;
    for (const int card : {0x22, 0x23, 0x24}) EXPECT_EQ(change(card)["result"], 1) << card;
    // Three changes are the limit, so the 9 just drawn has to stay.
    EXPECT_EQ(change(0x29)["result"], 0);

    EXPECT_EQ(settle()["betSum"], 37'000);
    EXPECT_EQ(settle()["result"], 0);
    EXPECT_EQ(coins(guest), kStartingCoins - 37'000 + 30'000);
}

TEST_F(FlipSlotApi, PaysAGameThatWasLeftBehind) {
    server->control({"flip", "As", "Kh", "Qd", "Jc", "9h", "As", "Ah", "Ad", "2c", "2h"});
    bet(10'000);
    // The second bet first settles the abandoned game, whose hand pays 30'000.
    EXPECT_EQ(bet(10'000)["money"].asInt64(), kStartingCoins - 20'000 + 30'000);
    restart();
    guest = signInGuest();
    // The game open at the restart is paid by the time of the next sign-in: 200'000 for three aces
    // and two twos. Nothing is then left to settle.
    EXPECT_EQ(guest.reply["money"].asInt64(), kStartingCoins + 10'000 + 200'000);
    EXPECT_EQ(settle()["result"], 0);
}

}  // namespace
}  // namespace practice::testing
