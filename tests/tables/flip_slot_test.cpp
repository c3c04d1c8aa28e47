/*
 * Plays the flip slot machine on a simulated clock and checks what it draws, which requests it
 * sends and what coins it ends with. A game is a bet, perhaps a change of card, and a settlement,
 * and leaving settles a game that is still open before the coins are asked for again.
 * FlipSlotScreen hands the client its replies directly, FlipSlotServer answers over HTTP with
 * fixed ones, and FlipSlotLedger keeps a running balance. The seeded suites run such flows under
 * ten seeds that shuffle the answers.
 */
#include "app/broadcasts.h"
#include "app/config.h"
#include "app/game_system.h"
#include "app/myinfo.h"
#include "engine/http/http.h"
#include "net/messages/lobby_messages.h"
#include "net/socket_manager.h"
#include "shop/shop_model.h"
#include "tables/flip_slot/room_slot_scene.h"
#include "tests/support/api_server.h"
#include "tests/support/api_stage.h"
#include "tests/support/errands.h"
#include "tests/support/loopback_server.h"
#include "tests/support/replies.h"
#include "tests/support/stage.h"
#include "tests/support/wire.h"
#include "ui/navigation.h"

namespace niu {
namespace {

// c1 to c4 are a suit in the high four bits and a rank in the low ones: 29 is 0x1d, a king. c5 is
// 317, or 0x13d, which is no card but would turn into the king 0x3d if it were cut to a byte.
constexpr char kHand[] = R"({"result":1, "cardType":7, "money":5e5, "status":1, "rewardMoney":15000,
    "cardInfo":{"c1":13, "c2":29, "c3":45, "c4":3, "c5":317}})";
constexpr char kChanged[] = R"({"result":1, "cardType":8, "money":4e5, "status":1, "newCard":5})";
constexpr char kPaid[] = R"({"result":1, "rewardMoney":12345, "betSum":10000, "status":4, "money":6e5})";
// Longer than the reels turn, so that a wait of this length ends with them at rest.
constexpr float kSpinSeconds = 11;

/// The machine, whose server is played by the test: requests go nowhere.
class FlipSlotScreen : public test::ApiStage {
protected:
    FlipSlotScreen() {
        config().userApiUrl = "";
        me().coins = 123'456'789;
        director().replaceScene(roomSlotScene::createScene(json::object()));
        frames(2);
    }

    static void answer(const std::string& method, std::string_view data) { test::answerLatest(method, data); }
    static bool shows(const std::string& what) { return !drawn(what).empty(); }
    static void deal() {
        tapOn("laohu11_n.png");
        answer("Slots.bet", kHand);
        wait(kSpinSeconds);
    }
    static void change() {
        tapOn("laohu10_n.png");
        answer("Slots.changeCard", kChanged);
    }
};

/// The machine with a server of the test's, which answers as a flip slot server would.
class FlipSlotServer : public FlipSlotScreen {
protected:
    FlipSlotServer() {
        // The base class has built the scene by now and the server, a member, is constructed, so
        // its address can take effect before the first tap.
        config().userApiUrl = server.url();
        me().uid = 7;
        navigation().signInScene = [] { return make<Scene>(); };
        navigation().lobbyScene = [](lobbyType) { return make<Scene>(); };
    }
    // The navigation is shared by the whole program, so the plain scenes must not outlast the
    // test.
    ~FlipSlotServer() override { navigation() = {}; }

    static void dealForReal() {
        tapOn("laohu11_n.png");
        wait(kSpinSeconds);
    }

    test::ApiServer server{[](const std::string& method, const Json::Value&, int) -> std::string {
        if (method == "Slots.bet") return kHand;
        if (method == "Slots.changeCard") return kChanged;
        if (method == "Slots.settlement") return kPaid;
        return R"({"result":1, "money":6e5})";
    }};
};

/// The same, with the posts answered in an order drawn from the seed, as a slow network might.
using FlipSlotRequests = test::Shuffled<FlipSlotServer>;
INSTANTIATE_TEST_SUITE_P(Seeds, FlipSlotRequests, test::kSeeds);

TEST_F(FlipSlotScreen, KeepsTheStakeInBoundsAndStillOnceItIsBet) {
    const Vec2 plus = drawn("laohu13_n.png").at(0).rect.centre();
    // Holding the key repeats it: the stake climbs from 10000 to 50000 in three quarters of a
    // second.
    input().touchDown(plus);
    wait(0.75f);
    input().touchUp(plus);
    EXPECT_TRUE(shows("50000"));

    tapOn("laohu11_n.png");
    for (const char* key : {"laohu12_n.png", "laohu13_n.png", "laohu14_n.png", "laohu14_n.png"}) tapOn(key);
    EXPECT_TRUE(shows("50000"));

    answer("Slots.bet", R"({"result":-1})");
    tapOn("laohu12_n.png");
    // The stake already stands at its maximum, which lies below the 123456789 coins of the
    // fixture, so one more step is turned down with the message.
    tap(plus);
    wait(0.5f);
    EXPECT_TRUE(shows("99990000"));
    EXPECT_TRUE(shows("您的下注金额超过了最高限制"));
}

TEST_F(FlipSlotScreen, FollowsTheCoinsAfterAVisitToAnotherScene) {
    director().pushScene(make<Scene>());
    frames(2);
    me().coins = 777;
    director().popScene();
    frames(2);
    EXPECT_TRUE(shows("777"));
    me().coins = 888;
    post(kUpdateMyInfo);
    // No frame runs in between, so the broadcast itself has to update the number.
    EXPECT_TRUE(shows("888"));
}

TEST_F(FlipSlotScreen, ShowsABackForWhatIsNoCardAndIgnoresRepliesThatNobodyAskedFor) {
    deal();
    EXPECT_EQ(drawn("paidi.png").size(), 4u);
    EXPECT_EQ(drawn("beimian.png").size(), 1u);
    answer("Slots.changeCard", kChanged);
    answer("Slots.bet", R"({"result":1, "money":1})");
    answer("Slots.bet", R"({"result":0})");
    // The first bet left 500000; taking either stray reply would have made it 400000 or 1.
    EXPECT_EQ(me().coins, 500'000);
    EXPECT_EQ(drawn("laohu10_n.png").size(), 5u);
}

TEST_F(FlipSlotScreen, ChasesThreeLightsRoundTheCabinetWhileTheReelsTurn) {
    tapOn("laohu11_n.png");
    answer("Slots.bet", kHand);
    frames(3);
    const Rect cabinet = drawn("laohu2_n.png").at(0).rect;
    std::set<std::pair<int, int>> lit;
    for (int step = 0; step < 30; ++step) {
        frames(1);
        const std::vector<Drawn> lights = drawn("laohu8_s.png");
        ASSERT_EQ(lights.size(), 3u) << step;
        for (const Drawn& light : lights) {
            EXPECT_TRUE(cabinet.contains(light.rect.at(Anchor::BottomLeft)) &&
                        cabinet.contains(light.rect.at(Anchor::TopRight)));
            const Vec2 centre = light.rect.centre();
            lit.emplace(std::lround(centre.x), std::lround(centre.y));
        }
    }
    // Thirty steps with three lights have to touch 30 places, so lights that stood still or jumped
    // between a few would fall short.
    EXPECT_EQ(lit.size(), 30u);
    wait(kSpinSeconds);
    EXPECT_EQ(drawn("laohu8_s.png").size(), 3u);
}

TEST_F(FlipSlotScreen, StaysSettledWhenAReelStopsLate) {
    deal();
    // The settlement is on its way when the player changes a card.
    tapOn("laohu17_n.png");
    // The change is answered at once, but its reel still turns when the settlement's reply
    // arrives.
    change();
    answer("Slots.settlement", kPaid);
    wait(0.3f);
    EXPECT_TRUE(shows("+6170"));
    wait(1);
    EXPECT_TRUE(shows("+12345"));
    // Still the coins after the change; the settlement's 600000 follow later.
    EXPECT_TRUE(shows("400000"));
    // The reel stops within this wait, and that must not reopen the game: the stake button stays
    // and the change buttons go.
    wait(kSpinSeconds);
    EXPECT_TRUE(shows("600000"));
    EXPECT_TRUE(shows("laohu11_n.png"));
    EXPECT_FALSE(shows("laohu10_n.png"));
}

TEST_F(FlipSlotScreen, CountsAnyLossDown) {
    deal();
    tapOn("laohu17_n.png");
    // -1e30 is far below what 64 bits hold, so the loss is clamped to the smallest int64_t, and
    // counting down to it must not overflow on the way.
    answer("Slots.settlement", R"({"result":1, "rewardMoney":-1e30, "status":4})");
    wait(1);
    EXPECT_TRUE(shows("-9223372036854775808"));
}

TEST_F(FlipSlotServer, LeavingWithTheBetUnansweredSettlesOnceItIsAnsweredAndThenRefreshes) {
    // Side by side, the held bet does not keep later posts back, so a settlement sent too early
    // would reach the server and show in the log.
    http::setPostOrder(http::PostOrder::SideBySide);
    server.hold("Slots.bet");
    // The second tap on the stake button must not send a second bet.
    for (const char* key : {"laohu11_n.png", "laohu11_n.png", "bai18_n.png"}) tapOn(key);
    framesUntil([&] { return !server.log().empty(); }, "the server to be sent the bet");
    framesToShowThatNothingComes();
    EXPECT_THAT(server.log(), testing::ElementsAre("Slots.bet for 7"));

    server.letGoOfHeld();
    framesUntilTaken(3);
    EXPECT_THAT(server.log(),
                testing::ElementsAre("Slots.bet for 7", "answered Slots.bet", "Slots.settlement for 7",
                                     "answered Slots.settlement", "Clientbase.getGameInfo for 7",
                                     "answered Clientbase.getGameInfo"));
}

TEST_P(FlipSlotRequests, LeavingSettlesABetThatIsStillUnanswered) {
    for (const char* key : {"laohu11_n.png", "laohu11_n.png", "bai18_n.png"}) tapOn(key);
    framesUntilTaken(3);
    EXPECT_THAT(server.requests(), testing::ElementsAre("Slots.bet for 7", "Slots.settlement for 7",
                                                        "Clientbase.getGameInfo for 7"));
}

TEST_P(FlipSlotRequests, LeavingAnOpenGameSettlesItAndAgainOnTheWayOutAndThenRefreshes) {
    dealForReal();
    // Unlike in the tests above, the bet is answered here, so the leaving has a second key to tap
    // and two settlements go out.
    for (const char* key : {"bai18_n.png", "wen25_n.png"}) tapOn(key);
    framesUntilTaken(4);
    EXPECT_THAT(server.requests(),
                testing::ElementsAre("Slots.bet for 7", "Slots.settlement for 7", "Slots.settlement for 7",
                                     "Clientbase.getGameInfo for 7"));
}

TEST_P(FlipSlotRequests, AKickOutSettlesOnceTheBetIsAnsweredAndInThePlayersName) {
    tapOn("laohu11_n.png");
    kickoutMsg kick;
    kick.uid = 7;
    post(kSocketMessage, kick);
    frames(1);
    tapOn("wen50_n.png");
    framesUntilTaken(2);
    // No coins are asked for after a kick-out, but the settlement still goes out for player 7.
    EXPECT_THAT(server.requests(), testing::ElementsAre("Slots.bet for 7", "Slots.settlement for 7"));
}

TEST_P(FlipSlotRequests, ANewBetWaitsForASecondSettlement) {
    dealForReal();
    tapOn("laohu17_n.png");
    tapOn("laohu17_n.png");
    framesUntil([] { return !drawn("laohu11_n.png").empty(); }, "the stake button");
    // A settlement may still be unanswered at this tap; the bet has to be sent behind it.
    tapOn("laohu11_n.png");
    framesUntilTaken(4);
    EXPECT_THAT(server.requests(), testing::ElementsAre("Slots.bet for 7", "Slots.settlement for 7",
                                                        "Slots.settlement for 7", "Slots.bet for 7"));
}

/// The machine against a server that keeps the player's coins: a bet costs its stake, and a settlement pays
/// the prize of the open game. The first game deals five small diamonds, the second five high hearts.
class FlipSlotLedger : public FlipSlotScreen {
protected:
    static constexpr int64_t kStartingCoins = 200'000;

    FlipSlotLedger() {
        config().userApiUrl = server.url();
        me().uid = 7;
        me().coins = kStartingCoins;
        navigation().lobbyScene = [](lobbyType) { return make<Scene>(); };
        shop();  // Which is there from the sign-in on.
    }
    ~FlipSlotLedger() override { navigation() = {}; }

    int64_t serversCoins() {
        const std::lock_guard lock(mutex_);
        return coins_;
    }
    /// Stakes, leaves at once and comes again, as the lobby brings the player back.
    static void stakeLeaveAndComeBack() {
        tapOn("laohu11_n.png");
        tapOn("bai18_n.png");
        // No frame has run since the taps, so the first visit's bet is unanswered when the second
        // machine is made.
        director().replaceScene(roomSlotScene::createScene(json::object()));
        frames(1);
    }
    /// The coins that the machine shows.
    static bool showsCoins(int64_t coins) { return !drawn(std::to_string(coins)).empty(); }
    /// Once the requests of both visits are answered: the second visit shows its own game and the coins
    /// that the server holds, and settles that game with the server.
    void settlesTheSecondGame() {
        // 200000 - 10000 + 5000 - 10000 = 185000: the first bet and its prize, then the second
        // bet.
        constexpr int64_t kAfterSecondBet = kStartingCoins - 10'000 + 5'000 - 10'000;
        // Until the client too has the answers that the server has given.
        framesUntilTaken(4);
        framesUntil([&] { return me().coins == kAfterSecondBet; }, "the coins after the second bet");
        EXPECT_THAT(server.requests(),
                    testing::ElementsAre("Slots.bet for 7", "Slots.settlement for 7",
                                         "Clientbase.getGameInfo for 7", "Slots.bet for 7"));
        wait(kSpinSeconds);
        // 45 is 0x2d, the king of hearts, from the second game; a diamond would come from the
        // first one's cards 1 to 5.
        EXPECT_FALSE(drawn("hongtao13.png").empty());
        EXPECT_TRUE(drawn("dafangjiao.png").empty());
        EXPECT_EQ(serversCoins(), kAfterSecondBet);
        EXPECT_EQ(me().coins, kAfterSecondBet);
        EXPECT_TRUE(showsCoins(kAfterSecondBet));

        tapOn("laohu17_n.png");
        framesUntilTaken(5);
        framesUntil([&] { return me().coins != kAfterSecondBet; }, "the coins after the settlement");
        wait(4);
        EXPECT_EQ(server.requests().back(), "Slots.settlement for 7");
        // 185000 + 20000 = 205000, the second game's prize alone.
        EXPECT_EQ(serversCoins(), kAfterSecondBet + 20'000);
        EXPECT_EQ(me().coins, serversCoins());
        EXPECT_TRUE(showsCoins(serversCoins()));
        EXPECT_FALSE(drawn("laohu11_n.png").empty());
    }

    std::mutex mutex_;
    int64_t coins_ = kStartingCoins;
    int64_t prize_ = 0;
    int64_t stake_ = 0;
    int games_ = 0;
    // Declared last, and so destroyed first: the handler uses the members above, which have to
    // outlive the server.
    test::ApiServer server{[this](const std::string& method, const Json::Value& param, int) -> std::string {
        // The lock lets the test read the coins through serversCoins while the server handles a
        // request.
        const std::lock_guard lock(mutex_);
        if (method == "Slots.bet") {
            stake_ = json::getInt64(param, "betMoney");
            coins_ -= stake_;
            const bool first = ++games_ == 1;
            prize_ = first ? 5000 : 20000;
            return fmt::format(R"({{"result":1, "cardType":{}, "money":{}, "status":1, "rewardMoney":{},
                "cardInfo":{}}})",
                               first ? 5 : 9, coins_, prize_,
                               first ? R"({"c1":1, "c2":2, "c3":3, "c4":4, "c5":5})"
                                     : R"({"c1":41, "c2":42, "c3":43, "c4":44, "c5":45})");
        }
        if (method == "Slots.settlement") {
            // A stake of 0 means that no game is open, as a settlement empties it, so a second
            // settlement pays nothing.
            if (stake_ == 0) return R"({"result":0, "status":4})";
            coins_ += std::exchange(prize_, 0);
            return fmt::format(R"({{"result":1, "rewardMoney":{}, "betSum":{}, "status":4, "money":{}}})",
                               prize_, std::exchange(stake_, 0), coins_);
        }
        return fmt::format(R"({{"result":1, "money":{}}})", coins_);
    }};
};

/// The same, with the posts answered in an order drawn from the seed.
using FlipSlotLedgerRequests = test::Shuffled<FlipSlotLedger>;
INSTANTIATE_TEST_SUITE_P(Seeds, FlipSlotLedgerRequests, test::kSeeds);

TEST_F(FlipSlotLedger, ASecondVisitPlaysItsOwnGameThoughTheFirstVisitsBetIsAnsweredOnlyAfterIt) {
    http::setPostOrder(http::PostOrder::SideBySide);
    server.holdFirst("Slots.bet");
    stakeLeaveAndComeBack();
    framesUntil([&] { return !server.log().empty(); }, "the server to be sent the first visit's bet");
    tapOn("laohu11_n.png");
    wait(0.5f);
    // Had the second bet overtaken the held one, its answer would have been taken by now.
    ASSERT_EQ(taken(), 0u);
    server.letGoOfHeld();
    settlesTheSecondGame();
}

TEST_P(FlipSlotLedgerRequests, ASecondVisitPlaysItsOwnGameWhateverTheOrderOfTheAnswers) {
    stakeLeaveAndComeBack();
    tapOn("laohu11_n.png");
    settlesTheSecondGame();
}

TEST_F(FlipSlotScreen, LogsInAgainWhenTheLobbyServerHasForgottenThePlayer) {
    LoopbackServer lobby;
    GameSystem::getInstance()->lobbyHost = LoopbackServer::kHost;
    GameSystem::getInstance()->lobbyPort = lobby.port();
    lobby.listen();
    SocketManager::getInstance()->startSocket();
    test::finishErrands();
    wait(0.2f);
    ASSERT_TRUE(lobby.accept());
    wait(0.2f);
    // The flags and command of the next frame, a login like the one that any screen sends on connecting.
    const auto nextCommand = [&] {
        // Skips the 4 length bytes and takes the flag byte and the 2 command bytes; anything
        // shorter is returned whole, so a failed comparison shows it.
        const std::string sent = lobby.receive();
        return sent.size() < 7 ? sent : sent.substr(4, 3);
    };
    const std::string login = wire::bytes("01 2:1");
    EXPECT_EQ(nextCommand(), login);

    InputPacket refusal = wire::packet(257, "2:-6 'again'");
    // The refusal is handed to the client directly instead of through the socket, and the tap that
    // follows answers it with a new login.
    ASSERT_TRUE(SocketManager::getInstance()->deliver(refusal));
    tapOn("wen50_n.png");
    wait(0.2f);
    EXPECT_EQ(nextCommand(), login);
    // The manager is a singleton, so it must not carry this connection into the next test.
    SocketManager::releaseSocketManager();
}

}  // namespace
}  // namespace niu
