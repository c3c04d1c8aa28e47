/*
 * Plays the fruit game as a client would, over its own port, and checks the coins afterwards. The
 * fixture signs a guest in, matches and seats him with 50,000 coins. A test may then fix the
 * coming round by a control command, bet, and step the server past the betting time to have the
 * round settled. The last test needs no server and measures many drawn rounds instead.
 */
#include "practice/fruit/fruit_round.h"
#include "tests/practice/fixture.h"

namespace practice::testing {
namespace {

constexpr int kTable = 7001;
constexpr int kBet = 514;
constexpr int kChat = 519;
constexpr int kRepeat = 520;
constexpr int kBettingSeconds = 20;

struct PracticeFruit : PracticeTest {
    PracticeFruit() {
        set(guest, "coins", 50'000);
        EXPECT_EQ(ask(*socket, guest.login()).result, kOk);
        EXPECT_EQ(ask(*socket, guest.request(kMatch) << int16_t{kFruitGame}).result, kOk);
        EXPECT_EQ(ask(*socket, guest.request(kSit) << "name" << kTable).result, kOk);
    }

    // The type of each value decides the field that is written, so the casts and parameter types
    // spell out the message: a bet adds an 8-bit area and a 64-bit amount.
    OutputPacket seated(int command) const { return guest.request(command) << kTable << int16_t{0}; }
    int bet(uint8_t area, int64_t amount) { return ask(*socket, seated(kBet) << area << amount).result; }
    int lobbyLogin() {
        RawSocket lobby(guest.lobbyPort());
        return ask(lobby, guest.login()).result;
    }

    Guest guest = signInGuest();
    // Optional so that a test can hang up with reset(). It must stay below guest, whose port it is
    // opened with.
    std::optional<RawSocket> socket{guest.fruitPort()};
};

TEST_F(PracticeFruit, BadRequestsCostNothing) {
    EXPECT_EQ(bet(0, 1000), kRefused);
    EXPECT_EQ(bet(9, 1000), kRefused);
    EXPECT_EQ(bet(1, -1000), kRefused);
    // One coin more than the guest owns has a code of its own, unlike the malformed bets above.
    EXPECT_EQ(bet(1, 50'001), -13);
    EXPECT_EQ(ask(*socket, seated(kRepeat)).result, kRefused);
    EXPECT_EQ(ask(*socket, seated(kChat) << uint8_t{1} << "").result, kRefused);
    server->step(kBettingSeconds + 1);
    EXPECT_EQ(bet(1, 1000), kRefused);
    EXPECT_EQ(coins(guest), 50'000);
}

TEST_F(PracticeFruit, CoinsOnTheTableMakeNobodyBankrupt) {
    const auto relief = [&] { return call(guest, "Clientbase.getBankruptReward")["data"]["result"].asInt(); };
    ASSERT_TRUE(server->control({"fruit", "1", "0"}).ok);
    EXPECT_EQ(bet(1, 50'000), kOk);
    EXPECT_EQ(relief(), -1);
    server->step(kBettingSeconds + 1);
    // The round pays area 1 nothing, so the stake is now lost and the guest counts as bankrupt.
    EXPECT_EQ(relief(), 1);
}

TEST_F(PracticeFruit, RepeatedBetsAreTakenWholeOrNotAtAll) {
    ASSERT_TRUE(server->control({"fruit", "1", "0"}).ok);
    EXPECT_EQ(bet(1, 10'000), kOk);
    EXPECT_EQ(bet(2, 20'000), kOk);
    server->step(kBettingSeconds + FruitRound{FruitRound::kPlain, {0}}.showSeconds() + 1);
    // The old bets come to 30,000 and 20,000 coins are left. The first bet of 10,000 would fit
    // alone, but it must not be taken either.
    EXPECT_EQ(ask(*socket, seated(kRepeat)).result, -13);
    EXPECT_EQ(coins(guest), 20'000);
}

TEST_F(PracticeFruit, AnAbsentPlayerStaysInsideUntilPaidOnce) {
    ASSERT_TRUE(server->control({"fruit", "2", "7", "8", "6"}).ok);
    EXPECT_EQ(bet(8, 1000), kOk);
    socket.reset();
    EXPECT_EQ(lobbyLogin(), kInsideMiniGame);
    server->step(kBettingSeconds + 1);
    // The stake leaves 49,000, and 7,000 comes back although the player has hung up.
    EXPECT_EQ(coins(guest), 56'000);

    restart();
    guest = signInGuest();
    EXPECT_EQ(lobbyLogin(), kOk);
}

TEST(PracticeFruitRounds, AreAllPlayableAndPayBackALittleLessThanTheStakes) {
    constexpr int kRounds = 200'000;
    // The fixed seed gives every run the same rounds.
    Random random(1);
    std::set<int> awards;
    std::vector<double> paidBack(FruitRound::kAreas);
    for (int i = 0; i < kRounds; ++i) {
        const FruitRound round = FruitRound::draw(random);
        ASSERT_TRUE(round.isValid());
        awards.insert(round.award);
        for (int area = 0; const int multiple : round.multiples())
            paidBack[area++] += 1.0 * multiple / kRounds;
    }
    // The set is sorted and compared whole, so an award outside this list fails just as a missing
    // one does.
    EXPECT_THAT(awards, ::testing::ElementsAre(1, 2, 3, 4, 5, 7, 10));
    // Each area must return between 0.905 and 0.995 of a stake on average.
    EXPECT_THAT(paidBack, ::testing::Each(::testing::DoubleNear(0.95, 0.045)));
}

}  // namespace
}  // namespace practice::testing
