#include "app/game_system.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "dragontiger/dt_game_scene.h"
#include "dragontiger/net/dt_messages.h"
#include "engine/storage/assets.h"
#include "net/message_factory.h"
#include "shop/shop_model.h"
#include "tests/support/errands.h"
#include "tests/support/loopback_server.h"
#include "tests/support/replies.h"
#include "tests/support/stage.h"
#include "tests/support/wire.h"

namespace niu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using wire::kOk;

const std::string kBetting = kOk + "4:7 2:4 4:900 2:2 ";
/// How long a test waits to show that the table sends nothing.
constexpr int kQuietMs = 50;

/// The table before a server that says only what a test makes it say. The player is user 7.
struct DTTable : test::Stage {
    void SetUp() override {
        me().uid = 7;
        MessageFactory::kestovaTable = createDTMessage;
        GameSystem::getInstance()->miniGameHost = LoopbackServer::kHost;
        GameSystem::getInstance()->miniGamePort = server.port();
        server.listen();
        director().replaceScene(DTGameScene::createScene());
        frames(1);
        ASSERT_TRUE(server.accept());
        test::finishErrands();
        ASSERT_THAT(requests(), ElementsAre(1));
        hear(593, kBetting + "0a 2:0 2:0 8:20000 8:0 8:0 8:0 8:0 8:0 8:0 4:8 2:1 'ann' 8:1 '' 05");
    }
    void TearDown() override { EXPECT_THAT(missingAssets(), IsEmpty()); }

    static void hear(int command, const std::string& body) {
        InputPacket frame = wire::packet(command, body);
        ASSERT_TRUE(DTSocketManager::getInstance()->deliver(frame));
    }

    /// The frames that the table has sent since the last call, unscrambled and read up to their bodies. What
    /// an update sends arrives in one piece, so this waits for the first bytes only: for the server's
    /// patience, or for `kQuietMs` to show that none come.
    std::vector<InputPacket> sent(int waitMs = LoopbackServer::kPatienceMs) {
        DTSocketManager::getInstance()->update();
        std::vector<InputPacket> frames;
        PacketParser parser;
        InputPacket frame;
        for (const char byte : server.receive(waitMs)) {
            if (!parser.parse(&byte, 1, frame)) continue;
            EXPECT_GE(frame.CrevasseBuffer(), 0);
            frames.push_back(frame);
        }
        return frames;
    }

    /// The commands that the table has sent since the last call.
    std::vector<int> requests(int waitMs = LoopbackServer::kPatienceMs) {
        std::vector<int> commands;
        for (const InputPacket& frame : sent(waitMs)) commands.push_back(frame.command());
        return commands;
    }

    LoopbackServer server;
};

TEST_F(DTTable, AFloodOfBigChipsStaysWithinBounds) {
    std::string bets;
    for (int i = 0; i < 200; ++i) bets += "4:8 2:0 01 4:5000000 ";
    for (int i = 0; i < 20; ++i) hear(545, kBetting + "8:1 8:0 8:0 2:200 " + bets);
    EXPECT_THAT(drawn("bai27_n.png"), SizeIs(3000));
    EXPECT_THAT(drawn("d01.png"), SizeIs(24));
}

TEST_F(DTTable, BetsThatMakeNoSenseDrawNoChipButStillCount) {
    const size_t chipsBefore = drawn("bai21_n.png").size();
    hear(545,
         kBetting + "8:11 8:22 8:33  2:3  4:8 2:0 01 4:200  4:8 2:0 04 4:100  4:8 2:0 03 4:100  8:1 8:2 8:3");
    EXPECT_THAT(drawn("bai21_n.png"), SizeIs(chipsBefore + 1));
    EXPECT_THAT(drawn("22"), SizeIs(1));

    hear(550, kBetting + "4:7 2:0 8:100  8:44 8:0 8:0  8:555  8:1 8:1 8:1  8:1 8:1 8:1  4:5 4:5");
    EXPECT_THAT(drawn("bai21_n.png"), SizeIs(chipsBefore + 1));
    EXPECT_THAT(drawn("44"), SizeIs(1));
    EXPECT_THAT(drawn("555"), SizeIs(1));
}

// The names and the tie's odds are where a player taps, and the chip of that bet must not hide under them.
TEST_F(DTTable, ABetOnANameOrTheOddsLaysItsChipAboveThem) {
    const std::pair<std::string, int> marks[] = {
        {"longhu16_n.png", 1}, {"longhu17_n.png", 3}, {"longhu20_n.png", 2}};
    for (const auto& [name, side] : marks) {
        const std::string& mark = name;  // for the lambdas below
        tapOn(mark);
        std::vector<InputPacket> bets = sent();
        ASSERT_THAT(bets, SizeIs(1)) << mark;
        InputPacket& bet = bets[0];
        ASSERT_EQ(bet.command(), 550);
        bet >> skip<int32_t> >> skip<int32_t> >> skip<int16_t>;
        const int area = bet.ReadShort();
        const int64_t amount = bet.ReadInt64();
        const int x = bet.ReadInt();
        const int y = bet.ReadInt();
        EXPECT_EQ(area, side) << mark;
        hear(550, kBetting +
                      fmt::format("4:7 2:{} 8:{}  8:0 8:0 8:0  8:19900  8:0 8:0 8:0  8:1 8:1 8:1  4:{} 4:{}",
                                  area, amount, x, y));

        const std::vector<engine::Drawn> screen = engine::inspectScreen();
        const auto isMark = [&](const engine::Drawn& each) { return each.appearance.picture == mark; };
        const auto markAt = std::find_if(screen.begin(), screen.end(), isMark);
        ASSERT_NE(markAt, screen.end());
        const auto isChipOnMark = [&](const engine::Drawn& each) {
            return each.appearance.picture == "bai21_n.png" && each.rect.contains(markAt->rect.centre());
        };
        const auto chipAt = std::find_if(screen.begin(), screen.end(), isChipOnMark);
        ASSERT_NE(chipAt, screen.end()) << mark;
        EXPECT_GT(chipAt - markAt, 0) << mark << " is drawn over its chip";
    }
}

TEST_F(DTTable, BadCardsShowTheirBacksAndAnUnknownWinnerIsTheTiger) {
    hear(553, kBetting + "4e 00 09 8:0 8:0 8:20000");
    wait(8);
    EXPECT_THAT(drawn("card_back.png"), SizeIs(2));
    EXPECT_THAT(drawn("jiesuan4_n.png"), SizeIs(1));
    EXPECT_THAT(drawn("longhu37-1_n.png"), SizeIs(1));
    wait(2);
    EXPECT_THAT(requests(), ElementsAre(593));
}

TEST_F(DTTable, TheSixtyFirstBeadAsksForTheHistory) {
    for (int round = 0; round < 61; ++round) hear(553, kBetting + "02 01 01 8:0 8:0 8:20000");
    wait(7);
    EXPECT_THAT(requests(), ElementsAre(552));
}

// The strip is empty until the history comes, and this table never sends it.
TEST_F(DTTable, TheFirstBeadTakesTheFirstPlace) {
    hear(553, kBetting + "02 01 01 8:0 8:0 8:20000");
    wait(7);
    tapOn("longhu35-4_n.png");
    const Rect legend = drawn("longhu35-6_n.png").at(0).rect;
    const Rect bead = drawn("longhu36-1_n.png").at(0).rect;
    EXPECT_NEAR(bead.left(), legend.right(), 1);
    EXPECT_NEAR(bead.top(), legend.top() - 4, 1);
}

TEST_F(DTTable, TheNextPageWaitsForTheLast) {
    tapOn("longhu24_n.png");
    wait(0.3f);
    tapOn("longhu32_n.png");
    wait(0.3f);
    tapOn("longhu40_n.png");
    EXPECT_THAT(requests(), ElementsAre(554));

    hear(554, kBetting + "2:1 2:1 4:9 'bob' 8:1 2:1 ''");
    tapOn("longhu40_n.png");
    tapOn("longhu40_n.png");
    EXPECT_THAT(requests(), ElementsAre(554));
    EXPECT_THAT(drawn("bob"), SizeIs(1));
}

TEST_F(DTTable, PushesAboutOtherPlayersChangeNothing) {
    hear(555, kOk + "4:8 8:1234");
    hear(595, "2:-1 'out' 4:7 2:4 4:900 2:2 4:8");
    hear(548, kBetting + "4:8 8:0 8:1234");
    EXPECT_THAT(drawn("2.0万"), SizeIs(1));
    EXPECT_THAT(drawn("out"), IsEmpty());
    EXPECT_THAT(drawn("longhu9_n.png"), SizeIs(1));

    hear(555, kOk + "4:7 8:1234");
    hear(595, "2:-1 'out' 4:7 2:4 4:900 2:2 4:7");
    EXPECT_THAT(drawn("1234"), SizeIs(1));
    EXPECT_THAT(drawn("out"), SizeIs(1));
}

TEST_F(DTTable, ARoomListTooShortForItsProductOffersNothing) {
    shop();
    post(kHttpReply,
         test::replyToLatest("Shoplist.get", R"({"result":1,"list":[{"name":"x","price_int":6}]})"));
    ASSERT_TRUE(shop().getGoodsBuyPid("x"));
    // A later sign-in brought fewer rooms than the first.
    globals().roomList.assign(3, {.fastpayname = "x"});
    globals().roomList.resize(1);
    tapOn("longhu7_n.png");
    hear(550, "2:-13 ''");
    hear(548, "2:-4 '' 4:7 8:5000000 8:30000");
    wait(0.5f);
    EXPECT_THAT(drawn("wen50_n.png"), IsEmpty());
    EXPECT_THAT(drawn("3.0万"), SizeIs(1));
}

// A bubble that goes must not take the name of the one that replaced it along.
TEST_F(DTTable, OneChatBubbleAtATime) {
    for (const char* line : {"'ann:1'", "'bob:2'", "'cat:3'"}) {
        hear(556, kBetting + "4:0 4:0 01 " + line + " 8:0");
        frames(1);
    }
    EXPECT_THAT(drawn("longhu_lt_pp.png"), SizeIs(1));
    EXPECT_THAT(drawn("cat:3"), SizeIs(1));
    wait(4.1f);
    EXPECT_THAT(drawn("longhu_lt_pp.png"), IsEmpty());
}

TEST_F(DTTable, SendsAHeartBeatEveryTwentySeconds) {
    wait(19);
    EXPECT_THAT(requests(kQuietMs), IsEmpty());
    wait(1.1f);
    EXPECT_THAT(requests(), ElementsAre(257));
}

}  // namespace
}  // namespace niu
