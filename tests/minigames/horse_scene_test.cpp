/*
 * Drives HorseScene with hand-made server messages and checks what is drawn after so many seconds.
 * The fixture opens the scene, drops its connection and then passes packets straight to
 * FunSocketManager, so each test decides what arrives and when. A result starts a race that has
 * reached its result box 13 seconds later, and a betting push ends it; the waits in the tests are
 * measured against this. Pair codes run from 1 to 15, and other codes name no pair.
 */
#include "minigames/horse/horse_scene.h"

#include "app/myinfo.h"
#include "minigames/fun_socket_manager.h"
#include "tests/support/stage.h"
#include "tests/support/wire.h"
#include "ui/alert_view.h"

// The scene against a server that does what the practice server never would.
namespace niu {
namespace {

// The last field is the table's status, 1 for betting and 2 for racing. The trailing space lets a
// body be appended.
const std::string kBetting = wire::kOk + "4:7 2:1 4:900 2:1 ";
const std::string kRacing = wire::kOk + "4:7 2:1 4:900 2:2 ";
const std::string kRefused = "2:-1 '' ";

struct HorseSceneTest : test::Stage {
    void SetUp() override {
        me().miniGame = kHorseRace;
        director().setView({"test", {1280, 720}});
        director().replaceScene(HorseScene::createScene());
        frames(2);
        FunSocketManager::getInstance()->disconnect();
        AlertView::closeOne();  // The attempt to connect may have failed already.
    }

    static void receive(int command, const std::string& body) {
        InputPacket frame = wire::packet(command, body);
        FunSocketManager::getInstance()->deliver(frame);
    }
    static void receiveResult(int pairCode, int coins = 0) {
        receive(534, kRacing + fmt::format("00 1:{} 8:0 8:0 8:{} 4:0 'best' 8:0 4:0 4:0", pairCode, coins));
    }
    /// The player has 1万 on each of the first pairs.
    static void receiveBets(int pairs) {
        std::string body = kBetting;
        // The first 15 amounts are the player's own and the next 15 the table's totals, so pairs
        // must not exceed 15.
        for (int i = 0; i < 30; ++i) body += i < pairs ? "8:10000 " : "8:0 ";
        receive(531, body);
    }
    static bool shows(const std::string& what) { return !drawn(what).empty(); }
};

TEST_F(HorseSceneTest, RefusedPushesAndResultsOfNoPairRunNoRace) {
    receiveResult(7);
    wait(13);
    ASSERT_TRUE(shows("pm_resultBox.png"));
    receive(529, kBetting + "2:20");
    receiveBets(1);
    wait(1.5f);

    receive(529, kRefused);
    receive(534, kRefused);
    receiveResult(16, 4321);
    wait(1);
    EXPECT_TRUE(shows("4321"));
    EXPECT_TRUE(shows("pm_lnan.png"));
    // Of the 20 seconds, 1.5 and 1 have passed, and the countdown reads 17: no refused push has
    // disturbed it.
    EXPECT_TRUE(shows("17"));
    EXPECT_FALSE(shows("pm_betplane.png"));
}

TEST_F(HorseSceneTest, AResultWithoutBettingBeforeItStartsFromTheGatesAndEnds) {
    // The first interruption comes before the result box, the second while it is up.
    for (const float interruptedAfter : {7.0f, 13.0f}) {
        receiveResult(1);
        wait(interruptedAfter);
        receiveResult(15);
        wait(1);
        EXPECT_EQ(drawn("pm_m1.png").size(), 6u);
        EXPECT_FALSE(shows("pm_resultBox.png"));
        wait(12);
        EXPECT_EQ(drawn("pm_fj_5hm.png").size(), 2u);
        EXPECT_EQ(drawn("pm_fj_6hm.png").size(), 2u);
    }
}

TEST_F(HorseSceneTest, NewBettingEndsARaceForGood) {
    receiveResult(1);
    wait(7);
    receive(529, kBetting + "2:20");
    wait(10);
    EXPECT_FALSE(shows("pm_resultBox.png"));
    EXPECT_FALSE(shows("pm_fj_1m.png"));
    EXPECT_EQ(drawn("pm_m1.png").size(), 6u);
}

TEST_F(HorseSceneTest, HistoryIsReplacedAndLeavesTheRunningRaceItsOdds) {
    receive(537, kRacing + "2:8 01 01 01 01 01 01 01 01");
    receiveResult(15);
    wait(6);
    // Of these codes 00 and 10 name no pair. 0d and 0a remain, and the running race adds its own
    // 0f, which makes the three lines below, newest on top: 80, 30, 40.
    receive(537, kRacing + "2:4 0d 00 10 0a");
    wait(7);
    tapOn("pm_ls.png");
    wait(0.5f);
    ASSERT_EQ(drawn("pm_lspl_x.png").size(), 3u);
    const auto heightOf = [](const char* odds) { return drawn(odds).at(0).rect.bottom(); };
    EXPECT_GT(heightOf("80"), heightOf("30"));
    EXPECT_GT(heightOf("30"), heightOf("40"));
}

TEST_F(HorseSceneTest, OfALongHistoryTheLastSevenPairsStay) {
    std::string codes;
    for (int i = 0; i < 7000; ++i) codes += "01 ";
    receive(537, kRacing + "2:7009 " + codes + "0f 0d 0d 00 0d 0d 0d 0d 10");
    tapOn("pm_ls.png");
    // Without 00 and 10 the tail holds 0f and six times 0d, exactly seven pairs, so none of the
    // 7000 earlier ones is left.
    EXPECT_EQ(drawn("40").size(), 6u);
    EXPECT_EQ(drawn("80").size(), 1u);
}

TEST_F(HorseSceneTest, TheResultBoxHasTheAmountsOfItsOwnRace) {
    receive(534, kRacing + "00 07 8:160000 8:10000 8:0 4:0 'best' 8:0 4:0 4:0");
    wait(6);
    // Code 0 starts no race but brings new amounts, all zero, while the first race is still
    // running.
    receiveResult(0);
    wait(7);
    EXPECT_TRUE(shows("奖金:160000"));
}

TEST_F(HorseSceneTest, TheOtherGameDialogCanBeDeclined) {
    receive(1, "2:-101 ''");
    wait(0.5f);
    ASSERT_TRUE(shows("您在其他游戏中 暂时无法进入飞蹄赛哟^_^!"));
    tapOn("wen51_n.png");
    EXPECT_FALSE(shows("ty1_n.png"));
}

// The board always stakes whole ten-thousands, whatever unit the server's record names.
TEST_F(HorseSceneTest, TheCoinsAreCheckedAgainstTheAmountThatIsSent) {
    receive(529, kBetting + "2:20");
    wait(1);
    horseTable().minMoney = 0;
    // The accepted case comes first, while no hint from a refused one can be on the screen.
    for (const auto& [unit, coins, refused] : {std::tuple{1'000'000, 10'000, false}, {100, 9'999, true}}) {
        horseTable().betUnit = unit;
        me().coins = coins;
        tapOn("pm_1_6.png");
        wait(0.3f);
        EXPECT_EQ(shows("现有金币不足以下注哦^_^"), refused) << "unit " << unit;
    }
}

TEST_F(HorseSceneTest, OnlyAStripOfTenOrMoreCanBeSwipedAndOneStepAtATime) {
    // Two drags follow each other at once, yet the strip moves by a single step of 100: the second
    // falls into the movement of the first and has no effect.
    for (const auto& [pairs, travel] : {std::pair{9, 0}, {10, -100}, {11, -100}}) {
        receiveBets(pairs);
        receiveResult(1);
        wait(1);
        const auto firstItem = [] { return drawn("pm_bettitle.png").at(0).rect.right(); };
        const float before = firstItem();
        drag({700, 30}, {600, 30});
        drag({700, 30}, {600, 30});
        wait(1.2f);
        EXPECT_NEAR(firstItem() - before, travel, 0.1f) << pairs << " pairs";
    }

    // While the board is up, the hidden strip leaves the bottom of the screen to the chip button.
    receive(529, kBetting + "2:20");
    receiveBets(10);
    wait(1);
    const Rect chip = drawn("pm_xzan.png").at(0).rect;
    ASSERT_LT(chip.bottom() + 5, 69);
    ASSERT_FALSE(shows("5"));
    tap({chip.centre().x, chip.bottom() + 5});
    EXPECT_TRUE(shows("5"));
}

}  // namespace
}  // namespace niu
