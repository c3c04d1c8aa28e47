/*
 * Plays the hundred game from a seat at one table, with control commands in place of chance and
 * waiting: they set the phase, place bets for others and fix the deal. The fixture signs in, sets
 * the crowd to 0 and then sits down. Tests compare the guest's coins before and after, since a
 * stake leaves the balance as soon as it is accepted.
 */
#include "tests/practice/fixture.h"

namespace practice::testing {
namespace {

class HundredGameTest : public PracticeTest {
protected:
    static constexpr int kTable = 8001;

    HundredGameTest() {
        ask(socket, guest.login());
        control({"hundred-crowd", "0"});
        const OutputPacket sit = guest.request(kSit)
                                 << "name" << kTable << int64_t{0} << int16_t{kHundredRoom};
        EXPECT_EQ(ask(socket, sit).result, 8);
    }

    // The first word names the command in a failure message, so the list must not be empty.
    void control(const Words& words) { EXPECT_TRUE(server->control(words).ok) << words[0]; }
    OutputPacket request(int command) const { return guest.request(command) << kTable << int16_t{0}; }
    int bet(int16_t area, int64_t amount) {
        return ask(socket, request(534) << area << amount << 0 << 0).result;
    }

    Guest guest = signInGuest();
    RawSocket socket{guest.lobbyPort()};
};

TEST_F(HundredGameTest, RefusesBadBetsAndGivesOpenStakesBackWhenItStops) {
    // The same bet is refused before the phase is set, whatever its area and amount.
    EXPECT_EQ(bet(1, 100), kRefused);
    control({"hundred-phase", "2"});
    // Areas 0 and 5 lie just outside the board. INT64_MAX would overflow in any sum with another
    // stake.
    const std::pair<int16_t, int64_t> bad[] = {{0, 100}, {5, 100}, {1, -100}, {1, 150}, {1, INT64_MAX}};
    for (const auto& [area, amount] : bad) EXPECT_EQ(bet(area, amount), kRefused) << area << " " << amount;
    EXPECT_EQ(bet(1, 10'000), kOk);
    EXPECT_EQ(bet(2, 10'000), kOk);
    // Has the size of the two accepted bets but gets a code of its own, and the balance shows that
    // only 20,000 was taken.
    EXPECT_EQ(bet(3, 10'000), -15);
    EXPECT_EQ(coins(guest), kStartingCoins - 20'000);
    restart();
    // The round never ended, so stopping the server must return both stakes.
    EXPECT_EQ(coins(guest), kStartingCoins);
}

TEST_F(HundredGameTest, ABankerWhoWalksOutHandsTheRoundOver) {
    set(guest, "coins", 2'000'000);
    EXPECT_EQ(ask(socket, request(532)).result, kOk);
    control({"hundred-phase", "2"});
    control({"hundred-bet", "1", "100000"});
    control({"hundred-deal", "0", "10", "0", "0", "0"});
    EXPECT_EQ(ask(socket, request(kLeave)).result, kOk);
    for (int second = 0; second < 120; ++second) server->step(1);
    // The banker left with a bet of 100,000 open against him, and the round costs and earns him
    // nothing.
    EXPECT_EQ(coins(guest), 2'000'000);
    EXPECT_FALSE(server->control({"hundred-phase", "2"}).ok) << "the empty table plays on";
}

TEST_F(HundredGameTest, PagesThatDoNotExistAreEmpty) {
    // Only the first element names its type, and the others take it over. Page 32,767 at 10 rows
    // would start past the range of 16 bits.
    for (const auto& [page, rows] : {std::pair<int16_t, int>{1, 10}, {0, 0}, {-3, 0}, {INT16_MAX, 0}}) {
        Answer answer = ask(socket, request(538) << page << int16_t{10});
        answer.body >> skip<int64_t> >> skip<int32_t>;
        // Reading moves through the answer, so this number has to be taken before the row count.
        // It stays above 30 on the empty pages too.
        EXPECT_GT(answer.body.ReadShort(), 30);
        EXPECT_EQ(answer.body.ReadShort(), rows) << page;
    }
}

}  // namespace
}  // namespace practice::testing
