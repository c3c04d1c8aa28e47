/*
 * Plays the fruit scene against a loopback server and checks both what the client sends and what
 * is on the screen. The fixture lets the scene connect over a real socket and takes its first
 * request, the login, so each scene test starts with that login unanswered; replies and pushes are
 * then handed to FunSocketManager with hear(), past the socket. Times count from such a message:
 * the result window is up 14 seconds after a result. The last test steps through a frame animation
 * on its own.
 */
#include "app/broadcasts.h"
#include "app/game_system.h"
#include "app/myinfo.h"
#include "minigames/fruit/fruit_scene.h"
#include "minigames/fun_frame_animation.h"
#include "minigames/fun_socket_manager.h"
#include "tests/support/errands.h"
#include "tests/support/loopback_server.h"
#include "tests/support/stage.h"
#include "tests/support/wire.h"
#include "ui/navigation.h"

namespace niu {
namespace {

using Commands = std::vector<int>;
using wire::kOk;

const std::string kBetting = kOk + "4:7 2:1 4:900 2:1 ";
const std::string kRunning = kOk + "4:7 2:1 4:900 2:2 ";
// The show starts at cell 0 and is of kind 1 with one cell, 3; the player's balance afterwards is
// 500.
const std::string kPlainResult = kRunning + "00 01 01 03 8:0 8:0 8:500 4:0 '马' 8:0 4:0 4:0";
/// How long a test waits to show that the client sends nothing.
constexpr int kQuietMs = 50;

/// The fruit scene, connected to a server that says whatever the test likes.
struct MiniGameScene : test::Stage {
    MiniGameScene() {
        me().uid = 7;
        me().miniGame = kFruitSlot;
        navigation().lobbyScene = [this](lobbyType type) {
            returnedTo = type;
            return make<Scene>();
        };
        GameSystem::getInstance()->miniGameHost = LoopbackServer::kHost;
        GameSystem::getInstance()->miniGamePort = server.port();
        // The address must be set and the server listening before the scene is created, because
        // the scene connects by itself.
        server.listen();
        director().replaceScene(FruitScene::createScene());
        frames(1);
        test::finishErrands();
        EXPECT_TRUE(server.accept());
        EXPECT_EQ(requests(), Commands{1});
    }
    // The client's connection goes first, while the server member still exists.
    ~MiniGameScene() override { FunSocketManager::releaseSocketManager(); }

    static void hear(int command, const std::string& body) {
        InputPacket packet = wire::packet(command, body);
        FunSocketManager::getInstance()->deliver(packet);
    }

    /// The commands that the client has sent since the last call. What a frame sends arrives in one piece, so
    /// this waits for the first bytes only: for the server's patience, or for `kQuietMs` to show that none
    /// come.
    Commands requests(int waitMs = LoopbackServer::kPatienceMs) {
        frames(1);
        const std::string bytes = server.receive(waitMs);
        const auto shortAt = [&](size_t at) {
            return uint8_t(bytes.at(at)) << 8 | uint8_t(bytes.at(at + 1));
        };
        Commands commands;
        // A frame holds its length at byte 2, not counting the first 4 bytes, and its command at
        // byte 5, both high byte first. A length of 9 puts the next frame 13 bytes on; at() throws
        // if a frame's head is cut short.
        for (size_t at = 0; at < bytes.size(); at += 4 + shortAt(at + 2)) commands.push_back(shortAt(at + 5));
        return commands;
    }

    static bool shows(const std::string& what) { return !drawn(what).empty(); }
    /// What a player sees at that point: the last thing drawn over it.
    static std::string topmostAt(Vec2 point) {
        std::string last;
        for (const Drawn& each : inspectScreen())
            if (each.rect.contains(point)) last = each.appearance.picture + each.appearance.text;
        return last;
    }

    LoopbackServer server;
    int returnedTo = 0;
};

TEST_F(MiniGameScene, EachReplyLeadsToTheNextRequestAndARefusalToNone) {
    // The steps run in one scene, in this order. A login without a table leads to the match
    // request 3, one with table 900 to the snapshot request 593. A snapshot refused with -1 falls
    // back to 3, while -2 only shows its text.
    const struct {
        int command;
        std::string reply;
        Commands next;
        const char* shown;
    } steps[] = {
        {1, kOk, {3}, nullptr},
        {1, "2:1 '' 4:7 4:900 2:1", {593}, nullptr},
        {593, "2:-1 ''", {3}, nullptr},
        {3, kOk, {512}, nullptr},
        {1, "2:-100 '过期'", {}, "过期"},
        {3, "2:-1 '已满'", {}, "已满"},
        {512, "2:-1 '无座'", {}, "无座"},
        {593, "2:-2 '出错'", {}, "出错"},
        {1, "2:-101 ''", {}, "您在其他游戏中 暂时无法进入果趣园哟^_^!"},
    };
    for (const auto& step : steps) {
        hear(step.command, step.reply);
        EXPECT_EQ(requests(step.next.empty() ? kQuietMs : LoopbackServer::kPatienceMs), step.next)
            << step.command << ": " << step.reply;
        wait(0.3f);
        EXPECT_TRUE(!step.shown || shows(step.shown)) << step.shown;
    }
    // The refusals have not stopped the timer behind command 257.
    wait(20);
    EXPECT_EQ(requests(), Commands{257});
}

TEST_F(MiniGameScene, FailedPushesChangeNothingAndANewRoundEndsTheOldShow) {
    hear(513, kBetting + "2:20");
    wait(2.5f);
    hear(513, "2:-1 ''");
    hear(518, "2:-1 ''");
    EXPECT_TRUE(shows("17"));
    EXPECT_TRUE(shows("sgj_tzsj.png"));

    hear(518, kPlainResult);
    wait(9);
    ASSERT_TRUE(shows("sgj_num_bs_x.png"));
    // By 9 + 6.5 seconds the old show would have put up its window, which is there at 14. The new
    // countdown reads 13 after 6.5 of its 20 seconds.
    hear(513, kBetting + "2:20");
    wait(6.5f);
    EXPECT_FALSE(shows("sgj_dk.png"));
    EXPECT_TRUE(shows("13"));
}

TEST_F(MiniGameScene, ASnapshotAfterTheBackgroundReopensTheBetting) {
    hear(518, kPlainResult);
    wait(14);
    ASSERT_TRUE(shows("sgj_dk.png"));
    post(kPause);
    // The 09 seconds left appear as 08, and the stake of 420000 as 42, in units of 万.
    hear(593, kBetting + "2:0 2:0 8:600 '' 09 00 8:420000");
    EXPECT_FALSE(shows("sgj_dk.png"));
    for (const char* expected : {"08", "42", "600", "sgj_xy_n.png"}) EXPECT_TRUE(shows(expected)) << expected;
}

TEST_F(MiniGameScene, TheResultWindowHidesTheHelpButtonUntilAPanelIsClosedOrTheWindowIs) {
    hear(518, kPlainResult);
    wait(14);
    ASSERT_TRUE(shows("sgj_dk.png"));
    EXPECT_FALSE(shows("sgj_wh_n.png"));

    tapOn("sgj_lt_n.png");
    ASSERT_TRUE(shows("sgj_ltdk.png"));
    tapOn("sgj_lt_n.png");
    EXPECT_FALSE(shows("sgj_ltdk.png"));
    EXPECT_TRUE(shows("sgj_dk.png"));
    EXPECT_TRUE(shows("sgj_wh_n.png"));
}

TEST_F(MiniGameScene, OverTheResultWindowTheHelpButtonAndTheWindowsCloseButtonAreBothInSightAndWork) {
    for (const float width : {960.0f, 1280.0f, 1600.0f}) {
        director().setDesignResolution({width, 720}, width);
        director().replaceScene(FruitScene::createScene());
        frames(1);
        hear(518, kPlainResult);
        wait(14);
        ASSERT_TRUE(shows("sgj_dk.png")) << width;
        // Opening and closing the panel brings the help button back over the result window, as the
        // test above shows.
        tapOn("sgj_lt_n.png");
        tapOn("sgj_lt_n.png");
        for (const char* button : {"sgj_wh_n.png", "sgj_wrslot_close.png"}) {
            const std::vector<Drawn> found = drawn(button);
            ASSERT_EQ(found.size(), 1u) << button << " at " << width;
            const Rect whole = found[0].node->screenBounds();
            // rect is the part in sight and screenBounds() the whole node; equal sizes mean that
            // nothing is clipped.
            EXPECT_EQ(found[0].rect.size, whole.size) << button << " is cut off at " << width;
            EXPECT_EQ(topmostAt(whole.centre()), button) << "covers " << button << " at " << width;
        }

        tapOn("sgj_wh_n.png");
        EXPECT_TRUE(shows("sgj_bzz.png")) << width;
        EXPECT_TRUE(shows("sgj_dk.png")) << width;
        tapOn("sgj_gban_n.png");
        EXPECT_FALSE(shows("sgj_bzz.png")) << width;
        tapOn("sgj_wrslot_close.png");
        EXPECT_FALSE(shows("sgj_dk.png")) << width;
        EXPECT_TRUE(shows("sgj_wh_n.png")) << width;
    }
}

TEST_F(MiniGameScene, ShowsBoughtCoinsAndLeavesOnlyOnItsOwnRemoval) {
    me().coins = 4321;
    post(kUpdateMyInfo);
    EXPECT_TRUE(shows("4321"));

    // User 8's removal and a refused message that names the player are both ignored; only the
    // third one counts.
    hear(595, kRunning + "4:8");
    hear(595, "2:-1 '' 4:7 2:1 4:900 2:2 4:7");
    EXPECT_EQ(returnedTo, 0);
    hear(595, kRunning + "4:7");
    EXPECT_EQ(returnedTo, kMiniGameLobby);
    EXPECT_TRUE(server.clientClosed());
}

TEST_F(MiniGameScene, ALongLoudspeakerLineScrollsToItsEndAndANewOneGetsItsFullTime) {
    hear(113, "2:1 'first'");
    wait(8.4f);
    const std::string line(90, 'x');
    hear(113, "2:1 '" + line + "'");
    // A line is gone by 9.1 seconds. Were the first line's timer still running, the second would
    // vanish within 0.7 seconds of its arrival.
    wait(8.1f);
    ASSERT_TRUE(shows(line));
    const Drawn text = drawn(line).front();
    EXPECT_GT(text.node->width(), text.rect.size.width);
    // The text is wider than its window, and matching right edges mean that it has scrolled to its
    // end.
    EXPECT_NEAR(text.node->screenBounds().right(), text.rect.right(), 1);
    wait(1);
    EXPECT_FALSE(shows(line));
}

TEST_F(MiniGameScene, NoChatBubbleCoversTheRingOrAKey) {
    // One ordinary line, one far too wide and one far too tall.
    for (const std::string& text : {std::string("好"), std::string(3000, 'W'), std::string(3000, '\n')}) {
        hear(519, kBetting + "4:8 'somebody' 01 '" + text + "' 8:0");
        const Rect bubble = drawn("pm_ltpp.png").at(0).rect;
        for (const char* picture : {"sgj_jz.png", "sgj_xy_n.png", "sgj_xad.png", "sgj_cz_n.png"})
            for (const Drawn& part : drawn(picture))
                EXPECT_TRUE(bubble.intersection(part.rect).empty()) << picture;
    }
}

using FrameAnimation = test::Stage;

TEST_F(FrameAnimation, StepsThroughNineFramesAndANewPaceRestartsIt) {
    auto* animation = scene()->add(make<FunFrameAnimation>());
    // Ten frames are added, but the cycle has nine: index 9 is never seen.
    for (int i = 0; i < 10; ++i) animation->addFrame(make<Sprite>());
    const auto shown = [&] {
        std::string indexes;
        for (int i = 0; i < 10; ++i)
            if (animation->children()[i]->isVisible()) indexes += std::to_string(i);
        return indexes;
    };
    frames(1);
    animation->startAnimation();
    std::string seen;
    for (int step = 0; step < 11; ++step) {
        wait(0.2f);
        seen += shown();
    }
    EXPECT_EQ(seen, "01234567801");

    animation->stopAnimation();
    wait(1);
    // A new pace starts even a stopped animation: it moves on from 1 to 2 at once, then takes
    // three steps in 0.3 seconds.
    animation->changeFrameRate(0.1f);
    EXPECT_EQ(shown(), "2");
    wait(0.3f);
    EXPECT_EQ(shown(), "5");
}

}  // namespace
}  // namespace niu
