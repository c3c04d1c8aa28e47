/*
 * Feeds raw server frames to the hundred table and checks what the screen then draws. The fixture
 * sets the player's coins and the globals, then builds the scene; the tests deliver frames through
 * the socket manager, let frames or seconds pass, and count drawn pictures and texts. Frame bodies
 * are pieces of text joined end to end, so a piece that another follows ends in a space. The waits
 * decide which moment of a round is looked at, so changing one can move a check into another
 * phase.
 */
#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "app/screen_setup.h"
#include "tables/hundred/hundred_scene.h"
#include "tests/support/stage.h"
#include "tests/support/wire.h"

// The table against frames that the practice server never sends.
namespace niu {
namespace {

constexpr int kMe = 7;
constexpr int kOther = 9;

const std::string kNoAmounts = "8:0 8:0 8:0 8:0 ";
/// The banker has bull eight; the player wins 600 on area 1 and loses 400 on area 2.
const std::string kHands =
    "0a1a2a0107 08 02  0b1b2b0208 0a 03 8:600 00  0c1c2c0309 02 01 8:-400 00 "
    "0d1d2d1112 03 01 8:0 00  3a3b3c0000 00 01 8:0 00 ";

// The result stands first on the wire though it is the last parameter; it is 0 unless the caller
// passes another, as snapshot does with 8.
std::string head(int tableStatus, int result = 0) {
    return formatted("2:%d '' 4:%d 2:2 4:1 2:%d ", result, kMe, tableStatus);
}

class HundredTable : public test::Stage {
protected:
    HundredTable() {
        me().uid = kMe;
        me().coins = 50'000;
        globals().hundredCoinMultiple = 1;
        globals().hundredTipPending = false;
        sitAt({1280, 720});
    }

    // The view must be set before setUpScreen, which works out its scales from it, and both before
    // the scene is built. A further call replaces the scene, so one test can sit down at several
    // sizes.
    static void sitAt(Size screen) {
        director().setView({"test", screen});
        setUpScreen();
        const auto joined = makeRef<loginGameMsg>();
        joined->banker.uid = kOther;
        director().replaceScene(roomHScene::createScene(*joined));
        wait(1);
    }

    // A failed assertion leaves only this helper; the calling test goes on.
    static void receive(int command, const std::string& body) {
        InputPacket frame = wire::packet(command, body);
        ASSERT_TRUE(SocketManager::getInstance()->deliver(frame));
    }
    // The hands go out only with status 3. The totals are joined on as they are, so a caller's own
    // text needs its trailing space too.
    static void snapshot(int status, int seconds, int banker, const std::string& totals = kNoAmounts) {
        receive(593, head(status, 8) + formatted("1:%d 2:0 2:0 8:50000 8:200 8:200 8:0 8:0 ", seconds) +
                         totals + formatted("4:%d 2:0 'bank%d' 8:900 '' 03 03 8:-200 ", banker, banker) +
                         (status == 3 ? kHands : "") + "8:200 8:400 01 4:100 8:1000");
    }
    // The figures agree with the hands: 600 - 400 makes the 200 won, and 50000 + 200 the player's
    // 50200. The banker's 900 from a snapshot less 200 makes 700.
    static void gameOver() { receive(537, head(3) + kHands + "8:200 8:400 8:50200 02 8:-200 8:700"); }
    static size_t count(const std::string& what) { return drawn(what).size(); }
};

TEST_F(HundredTable, SnapshotsPileTheTotalsOnceAndWithinBounds) {
    // The same snapshot comes twice, so piles that were added to instead of replaced would show
    // double counts.
    for (int i = 0; i < 2; ++i) snapshot(2, 9, kOther, "8:1650399 8:9000000000000000000 8:-500 8:0 ");
    // The rack has one each of the three chips that the player can afford.
    const size_t expected[] = {1 + 3, 1, 1 + 5, 1, 1, 1, 200};
    // In the sums the 1 is the rack's chip and the rest lies on the areas. The 200 is where the
    // pile for the huge total stops growing.
    for (int chip = 0; chip < kChipCount; ++chip) EXPECT_EQ(count(chipPicture(chip)), expected[chip]) << chip;
    EXPECT_EQ(count("9000000000000000000"), 1);
}

TEST_F(HundredTable, ASnapshotShowsAChangedBankerAndOnlyAnOpeningThatLasts) {
    // With two seconds left the hands must appear already open, with no opening played. The scene
    // was built with player 9 as banker, so bank7 also proves the change.
    snapshot(3, 2, kMe);
    wait(0.5f);
    EXPECT_EQ(count("bank7") + count("bai82_n.png") + count("bai122_n.png"), 3);
    EXPECT_EQ(count("bai21_n.png") + count("paidi.png"), 0);

    // One second more is enough for the opening to play, so 0.4 seconds in, the banker's
    // bai82_n.png must not be drawn yet.
    snapshot(3, 3, kOther);
    wait(0.4f);
    EXPECT_EQ(count("bank9") + count("bai21_n.png") + count("bai12_n.png"), 3);
    EXPECT_EQ(count("bai82_n.png"), 0);
    // Five hands of five cards make 25: 23 are still paidi.png and two show beimian.png.
    EXPECT_EQ(count("paidi.png"), 23);
    EXPECT_EQ(count("beimian.png"), 2);
    EXPECT_EQ(count("+600") + count("-400"), 2);
}

TEST_F(HundredTable, ANewRoundCancelsThePendingPanelAndShowsTheCoins) {
    gameOver();
    // Stepping by single frames stops at the first one with both figures, before the coins are
    // updated. The limit of 500 keeps a failure from looping forever.
    for (int i = 0; i < 500 && count("shuzi5_n.png") < 2; ++i) frames(1);
    ASSERT_EQ(count("shuzi5_n.png"), 2);
    EXPECT_EQ(count("50200"), 0);
    receive(528, head(1) + "05");
    // Long enough for a panel that was still scheduled to come up, if the new round had not
    // cancelled it.
    wait(2);
    EXPECT_EQ(count("bai40_n.png"), 0);
    EXPECT_EQ(count("50200") + count("700"), 2);
}

TEST_F(HundredTable, TheAreaTotalsStayThroughTheResultsUntilTheNextRound) {
    const char* totals[] = {"1111", "2222", "3333", "4444"};
    receive(529, head(2) + "8:1111 8:2222 8:3333 8:4444 2:0");
    // The result frame carries no area totals, so the ones seen below can only be those the scene
    // kept from the bets.
    gameOver();
    for (int i = 0; i < 600 && count("bai40_n.png") == 0; ++i) frames(1);
    ASSERT_EQ(count("bai40_n.png"), 1);
    wait(1);
    for (const char* total : totals) EXPECT_EQ(count(total), 1) << total;
    receive(528, head(1) + "05");
    for (const char* total : totals) EXPECT_EQ(count(total), 0) << total;
}

TEST_F(HundredTable, TheResultPanelCoversTheMiddleTotalsAndLeavesTheOuterOnesWhole) {
    // The totals as the round ends, and as a snapshot brings them while the panel is up: outer ones as wide
    // as each other, the wider on either side, growing on the other side, both shrunk; middle ones shrunk
    // to unequal heights.
    struct Totals {
        AreaAmounts shown, later;
    };
    const Totals cases[] = {
        {{1111111, 2222, 3333, 4444444}, {1111111, 2222, 3333, 44444444444}},
        {{10000, 2000, 0, 0}, {10000, 2000, 0, 20000000}},
        {{0, 0, 0, 10000}, {30000000, 0, 0, 10000}},
        {{9000000000000000000, 123456789012, 5, 7}, {7, 5, 123456789012, 9000000000000000000}},
    };
    // The text serves twice: as part of a frame, and as the start of a failure message that tells
    // the cases apart.
    const auto onWire = [](const AreaAmounts& totals) {
        std::string amounts;
        for (const int64_t total : totals) amounts += formatted("8:%lld ", total);
        return amounts;
    };
    // Relies on the four total labels being drawn in area order: 0 and 3 are the outer ones, 1 and
    // 2 the middle ones.
    const auto expectPanelAmongTotals = [](const std::string& where) {
        ASSERT_EQ(count("bai40_n.png"), 1) << where;
        const Rect panel = drawn("bai40_n.png").front().rect;
        const auto totals = drawn("shuzi2_n.png");
        ASSERT_EQ(totals.size(), 4u) << where;
        for (size_t area = 0; area < totals.size(); ++area) {
            // The figures reach a little beyond the label's box.
            const auto& label = dynamic_cast<const engine::AtlasLabel&>(*totals[area].node);
            const Rect figures = label.toScreen().bounds(label.drawnArea());
            // An empty intersection means that the panel leaves the figures free; one equal to the
            // figures means that it hides them whole. A half-covered total fails either check.
            const Rect covered = panel.intersection(figures);
            if (area == 0 || area == 3)
                EXPECT_TRUE(covered.empty()) << label.text() << " " << where;
            else
                EXPECT_EQ(covered, figures) << label.text() << " " << where;
        }
        // The names of the middle areas lie just below their totals.
        for (const char* name : {"hundred_area2.png", "hundred_area3.png"}) {
            const Rect plaque = drawn(name).at(0).rect;
            EXPECT_EQ(panel.intersection(plaque), plaque) << name << " " << where;
        }
    };
    for (const Size screen : {Size{960, 720}, Size{1024, 768}, Size{1280, 720}, Size{1600, 720}}) {
        // Each pair starts from a new scene, so no total or panel is carried over from the case
        // before.
        for (const auto& [shown, later] : cases) {
            const std::string where = formatted("at %gx%g", screen.width, screen.height);
            sitAt(screen);
            receive(529, head(2) + onWire(shown) + "2:0");
            gameOver();
            for (int i = 0; i < 600 && count("bai40_n.png") == 0; ++i) frames(1);
            wait(1);
            expectPanelAmongTotals(onWire(shown) + where);

            // Back after a lost connection, late in the opening.
            snapshot(3, 2, kOther, onWire(later));
            // Two seconds left means no opening, so the panel must be up again by now and fitted
            // to the new totals, not to those it first opened over.
            wait(0.5f);
            expectPanelAmongTotals(onWire(later) + where);
        }
    }
}

TEST_F(HundredTable, TheBetTipWaitsForARoundThatThePlayerBetsIn) {
    const auto bettingStarts = [] {
        receive(528, head(1) + "05");
        receive(528, head(2) + "09");
        wait(0.1f);
    };
    globals().hundredTipPending = true;
    // The player is the banker here and cannot bet, so the tip must neither show nor be used up.
    snapshot(1, 5, kMe);
    bettingStarts();
    EXPECT_EQ(count("选择筹码"), 0);
    EXPECT_TRUE(globals().hundredTipPending);

    // Hands the bank to player 9, which makes the next round one that the player can bet in.
    receive(531, head(1) + formatted("4:0 2:0 4:%d 2:0 8:900 'bank%d' '' 03", kOther, kOther));
    bettingStarts();
    EXPECT_EQ(count("选择筹码"), 1);
    EXPECT_FALSE(globals().hundredTipPending);
    // The tip goes away by itself within six seconds, and with the flag cleared a further round
    // does not bring it back.
    wait(6);
    EXPECT_EQ(count("bai81_n.png"), 0);
    bettingStarts();
    EXPECT_EQ(count("bai81_n.png"), 0);
}

TEST_F(HundredTable, RepeatedResultsStillEndInOnePanel) {
    // The pauses let each new result arrive at a different point of the one before; the last gives
    // the final result time to reach its panel.
    for (const float pause : {0.5f, 4.0f, 3.0f, 25.0f}) {
        gameOver();
        wait(pause);
    }
    EXPECT_EQ(count("bai40_n.png"), 1);
}

TEST_F(HundredTable, OtherPlayersCoinsAndBetsOnNoAreaAreSkipped) {
    receive(539, wire::kOk + "4:9 8:123");
    EXPECT_EQ(me().coins, 50'000);
    receive(529, head(2) + kNoAmounts +
                     "2:4  4:9 2:0 00 4:100  4:9 2:0 05 4:100  4:9 2:0 04 4:150  4:9 2:0 04 4:100");
    // One is the rack's chip, so the four bets add one between them: areas 00 and 05 are none of
    // the table's four, and of 150 and 100 on area 04 only one adds this picture.
    EXPECT_EQ(count("bai21_n.png"), 2);
}

TEST_F(HundredTable, TheRackFollowsTheCoinsAfterAVisitToAnotherScene) {
    tapOn("bai23_n.png");
    // The table leaves the screen and comes back, and must still hear the coin update posted
    // afterwards.
    director().pushScene(make<Scene>());
    frames(2);
    director().popScene();
    frames(2);
    me().coins = 9'999;
    post(kUpdateMyInfo);
    EXPECT_EQ(count("bai23_s.png"), 1);
    // The chip tapped at the start is out of reach with 9,999 coins, so the marker bai70_n.png
    // must have moved to bai21_n.png.
    EXPECT_NEAR(drawn("bai70_n.png").at(0).rect.centre().x, drawn("bai21_n.png").at(0).rect.centre().x, 1);
}

TEST_F(HundredTable, TheQueueDropsAPictureForAReplacedRowAndCanBeEmptied) {
    const auto row = [](int uid) { return formatted("2:1 4:%d 'n%d' 8:5 2:0 '{}'", uid, uid); };
    // The tag is the row's index and the player's uid, so 0:11 is meant for row 0 only while
    // player 11 stands there.
    const auto arrives = [](const char* tag) {
        post(kHttpImage, httpRspImg{tag, std::make_shared<Image>(4, 4)});
    };
    tapOn("bai12_n.png");
    wait(0.3f);
    receive(535, head(1) + row(11));
    receive(535, head(1) + row(12));
    arrives("0:11");
    EXPECT_FALSE(roomHScene::getInstance()->bankerQueue().at(0).picture);
    arrives("0:12");
    EXPECT_TRUE(roomHScene::getInstance()->bankerQueue().at(0).picture);

    EXPECT_EQ(count("昵称:n12"), 1);
    // A count of zero rows must clear the list, not leave the old one standing.
    receive(535, head(1) + "2:0");
    EXPECT_EQ(count("昵称:n12"), 0);
}

TEST_F(HundredTable, HistoryPutsTheBankerLast) {
    tapOn("bai17_n.png");
    wait(0.3f);
    // Sent twice, the single row must still give five marks, not ten.
    for (int i = 0; i < 2; ++i) receive(536, head(1) + "2:1 15 05 15 00 15");
    std::vector<std::string> marks;
    for (const Drawn& each : inspectScreen())
        if (each.appearance.picture == "bai31_n.png" || each.appearance.picture == "bai32_n.png")
            marks.push_back(each.appearance.picture.substr(3, 2));
    // On the wire the banker's 15 comes first, then 05 15 00 15 for the areas. A leading 1 shows
    // as 31 and a leading 0 as 32, so the areas give 32 31 32 31 and the banker's 31 ends the row.
    EXPECT_THAT(marks, testing::ElementsAre("32", "31", "32", "31", "31"));
}

}  // namespace
}  // namespace niu
