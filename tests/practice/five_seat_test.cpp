/*
 * Tests the card rules of the five-seat game on their own and then the table commands over a lobby
 * connection. The showdown tests call declaredHand and settle directly with hands written as text.
 * The table tests sign in and log in to the lobby first, then choose a room, take a seat and ask
 * for the deal, since each of these requests builds on the one before.
 */
#include "practice/five_seat/showdown.h"
#include "tests/practice/fixture.h"

namespace practice::testing {
namespace {

using namespace five_seat;

// Reads one word for each card slot, so the text must hold at least as many words as a hand has
// cards.
Cards cards(const std::string& text) {
    std::istringstream words(text);
    Cards parsed{};
    for (auto& card : parsed) card = parseCard(*std::istream_iterator<std::string>(words));
    return parsed;
}

Contender stake(const std::string& hand, int multiple, int64_t purse) {
    return {bestHand(cards(hand)), multiple, purse};
}

TEST(Showdown, ADeclaredHandMustBeTheDealtOneAndMakeItsBull) {
    const Cards dealt = cards("KS 9D QH 10C AS");
    // The first three cards must add up to a multiple of ten, with pictures as 10. K, Q and 10
    // make 30, and 9 with the ace makes 10, the best bull. The order as dealt starts K, 9, Q,
    // which is 29, so it can only be declared as no bull.
    EXPECT_EQ(declaredHand(dealt, cards("KS QH 10C 9D AS"), true)->type, niu::CardTypeBullBull);
    EXPECT_EQ(declaredHand(dealt, dealt, false)->type, niu::CardTypeNoBull);
    EXPECT_FALSE(declaredHand(dealt, dealt, true));
    // These cards would make a bull, but three of them were not dealt.
    EXPECT_FALSE(declaredHand(dealt, cards("KS QH JC JD JS"), true));
    const Cards bomb = cards("8S 8H 8C 8D 5H");
    // Four of a kind counts even when no bull is declared.
    EXPECT_EQ(declaredHand(bomb, bomb, false)->type, niu::CardTypeBomb);
}

TEST(Showdown, NobodyPaysMoreThanTheyHave) {
    auto banker = stake("5S KH 3H 7S 3C", 0, 700);  // Bull eight, which pays double.
    std::array others{stake("2D 3D 4D 6C 9C", 10, 300), stake("8S 8H 8C 8D 5H", 10, 0),
                      stake("KS QH 10C 9D AS", 20, 0)};
    // The first player has no bull and owes 10 x 100 x 2 = 2000 but holds 300. The bomb is due 10
    // x 100 x 4 = 4000 and the double bull 20 x 100 x 3 = 6000. The pot of 1000 is split in that
    // ratio, into 400 and 600.
    settle(banker, others, 100);
    // The banker's 700 and the loser's 300 are shared out 4000 to 6000.
    EXPECT_THAT((std::array{banker.won, others[0].won, others[1].won, others[2].won}),
                ::testing::ElementsAre(-700, -300, 400, 600));
}

class PracticeFiveSeat : public PracticeTest {
protected:
    PracticeFiveSeat() { ask(lobby, guest.login()); }

    // Claims a billion coins on purpose: the server must go by its own balance. Requests with
    // command 19 append a password to this.
    OutputPacket seatRequest(int command, int table, int16_t room) const {
        return guest.request(command) << "name" << table << int64_t{1'000'000'000} << room;
    }

    // Must stay above lobby, whose initializer takes the port from this sign-in.
    const Guest guest = signInGuest();
    RawSocket lobby{guest.lobbyPort()};
};

TEST_F(PracticeFiveSeat, APrivateRoomTakesAVipCardAndItsPassword) {
    constexpr int kLockedRoom = 1003;
    ask(lobby, guest.request(18));
    // The password is right here, so the refusal is for the missing VIP card.
    EXPECT_LT(ask(lobby, seatRequest(19, kLockedRoom, 4) << "888").result, 0);
    set(guest, "vipUntil", 4'000'000'000);
    EXPECT_LT(ask(lobby, seatRequest(19, kLockedRoom, 4) << "").result, 0);
    // Command 512 carries no password, so it must not open the locked table, neither under its own
    // room nor by naming another one.
    EXPECT_LT(ask(lobby, seatRequest(512, kLockedRoom, 4)).result, 0);
    EXPECT_LT(ask(lobby, seatRequest(512, kLockedRoom, 1)).result, 0);
    EXPECT_EQ(ask(lobby, seatRequest(19, kLockedRoom, 4) << "888").result, 0);
}

TEST_F(PracticeFiveSeat, MovesOutOfTurnAreRefusedAndTheLastCardsStayHidden) {
    constexpr int kTable = 1001;
    ask(lobby, guest.request(3) << int16_t{3});
    EXPECT_EQ(ask(lobby, seatRequest(512, kTable, 3)).result, -4) << "the claimed coins must not count";
    set(guest, "coins", 400'000);
    ASSERT_EQ(ask(lobby, seatRequest(512, kTable, 3)).result, 0);
    ask(lobby, guest.request(513) << kTable);
    // Long enough for the deal to begin, after which a new request for it gets -8.
    server->step(1.5);

    EXPECT_EQ(ask(lobby, guest.request(513) << kTable).result, -8);
    EXPECT_LT(ask(lobby, guest.request(515) << kTable << uint8_t{7}).result, 0);
    EXPECT_LT(ask(lobby, guest.request(517) << kTable << int16_t{0}).result, 0);
    EXPECT_LT(ask(lobby, guest.request(522) << kTable).result, 0);
    Cards shown{};
    // The cards follow 17 other bytes. The last two must arrive as zeros, because a client could
    // otherwise read them before its player may see them.
    ask(lobby, guest.request(593) << kTable).body >> skip<std::array<uint8_t, 17>> >> shown;
    EXPECT_THAT(shown, ::testing::ElementsAre(::testing::Ne(0), ::testing::Ne(0), ::testing::Ne(0), 0, 0));
}

TEST_F(PracticeFiveSeat, AskingAgainDoesNotPutTheDealOffAndWalkingOutHidesNoCoins) {
    constexpr int kTable = 1001;
    const auto deposit = [&] {
        return call(guest, "Bank.saveMoney", json::object({{"money", 100}}))["data"]["result"].asInt();
    };
    set(guest, "vipUntil", 4'000'000'000);
    call(guest, "Bank.create", json::object({{"bankPWD", "secret"}}));
    ask(lobby, guest.request(3) << int16_t{1});
    ASSERT_EQ(ask(lobby, seatRequest(512, kTable, 1)).result, 0);
    EXPECT_EQ(deposit(), 1);

    // The two steps add up to 1.4 s after the first request, and the deal has begun. Had the
    // second request restarted the wait, only 0.7 s would count and the third would still be
    // accepted.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(ask(lobby, guest.request(513) << kTable).result, 0);
        server->step(0.7);
    }
    ASSERT_EQ(ask(lobby, guest.request(513) << kTable).result, -8);

    ASSERT_EQ(ask(lobby, guest.request(592) << kTable).result, 0);
    // Leaving the table does not end the round, so the coins stay locked against the bank and
    // purchases until it is settled. Sitting down alone did not lock them, as the deposit before
    // the deal shows.
    EXPECT_EQ(deposit(), -3);
    EXPECT_EQ(call(guest, "Exchange.money2vip")["data"]["result"], 0);
    for (int second = 0; second < 40; ++second) server->step(1);
    EXPECT_EQ(deposit(), 1);
}

}  // namespace
}  // namespace practice::testing
