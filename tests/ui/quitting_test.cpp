/*
 * Checks that quitting waits for answers that store something for the player, and for nothing
 * else. Each test sends requests to a local server, calls quitOnceStored and then watches two
 * things: whether the director has ended and whether the waiting text is drawn. An end stays in
 * force until cancelEnd, so a test that quits more than once calls it before each new attempt.
 * Answers that are held back stand in for a slow network and make the length of the wait visible.
 */
#include "ui/quitting.h"
#include "app/config.h"
#include "services/http_req.h"
#include "tests/support/api_server.h"
#include "tests/support/errands.h"
#include "tests/support/stage.h"
#include "ui/alert_view.h"
#include "ui/loading.h"

namespace niu {
namespace {

constexpr char kWaiting[] = "正在保存账号信息...";
constexpr char kBinding[] = "Clientbase.guestBingding";

/// The player's quit against a server of the test's, which answers every method at once unless told to hold
/// it.
class Quitting : public test::Stage {
protected:
    // The server is a member, so it already runs when its address is put into the configuration.
    // An end left by an earlier test is taken back here.
    Quitting() {
        config().userApiUrl = server.url();
        director().cancelEnd();
    }

    static bool ended() { return director().hasEnded(); }
    static bool waits() { return !drawn(kWaiting).empty(); }

    test::ApiServer server{[](const std::string&, const Json::Value&, int) { return R"({"result":1})"; }};
};

// The second value tells whether the quit must wait for the method. Without such a request the
// game has to end within the call itself, before any frame runs.
TEST_F(Quitting, WaitsOnlyForTheAnswersThatStoreSomethingForThePlayer) {
    // A registration stores its login only through its open form, which none is here.
    const std::pair<const char*, bool> cases[] = {
        {nullptr, false}, {"Clientbase.getRank", false}, {"Register.userNameBinding", false},
        {kBinding, true}, {"Register.userName", false},  {"Register.resetPassword", true},
    };
    for (const auto& [method, storing] : cases) {
        director().cancelEnd();
        if (method) callApi(method);
        // Every answer comes in a later frame, so each of these requests is still on its way.
        quitOnceStored();
        EXPECT_EQ(ended(), !storing) << (method ? method : "nothing asked");
        EXPECT_EQ(waits(), storing) << (method ? method : "nothing asked");
        framesUntil(ended, "the game to end");
        EXPECT_TRUE(ended()) << method;
        EXPECT_FALSE(waits()) << method;
    }
}

TEST_F(Quitting, AlsoWaitsWhileAScreenThatLivesSaysSo) {
    {
        // The object counts for as long as it lives, but a condition that is false from the start
        // must not delay the quit.
        const QuitWaitsWhile idle{[] { return false; }};
        quitOnceStored();
        EXPECT_TRUE(ended());
    }
    // The wait can end in two ways: the screen is destroyed, or it lives on and its condition
    // turns false.
    for (const bool screenGoes : {false, true}) {
        director().cancelEnd();
        bool holds = true;
        // The condition refers to holds, which is declared first and so outlives the screen.
        auto screen = std::make_unique<QuitWaitsWhile>([&] { return holds; });
        quitOnceStored();
        wait(1);
        EXPECT_FALSE(ended()) << screenGoes;
        EXPECT_TRUE(waits()) << screenGoes;
        if (screenGoes) {
            screen.reset();
        } else {
            holds = false;
        }
        frames(2);
        EXPECT_TRUE(ended()) << screenGoes;
        EXPECT_FALSE(waits()) << screenGoes;
    }
}

TEST_F(Quitting, ABindingAnsweredAfterTheQuitIsHeardBeforeTheEndAlsoInTheBackground) {
    for (const bool inBackground : {false, true}) {
        director().cancelEnd();
        // The case before may have changed the animation state, so each one starts with frames
        // running.
        director().startAnimation();
        test::ApiServer slow{[](const std::string&, const Json::Value&, int) { return R"({"result":1})"; }};
        slow.hold(kBinding);
        config().userApiUrl = slow.url();
        struct : Observer {
            std::vector<bool> endedWhenHeard;
        } spy;
        // Notes at the moment of the reply whether the game had already ended. The single false
        // expected below means that the reply was heard once, and before the end.
        spy.observe(kHttpReply, [&](const httpRspMsg& reply) {
            if (reply.tag == kBinding) spy.endedWhenHeard.push_back(ended());
        });

        callApi(kBinding);
        // In the background no frames run, so the quit itself has to start them again or the
        // answer would never be delivered.
        if (inBackground) director().stopAnimation();
        quitOnceStored();
        EXPECT_TRUE(director().isAnimating()) << "the answer comes only with frames";
        wait(3);
        EXPECT_FALSE(ended());
        EXPECT_TRUE(waits());
        slow.letGoOfHeld();
        framesUntil(ended, "the game to end");
        EXPECT_TRUE(ended());
        EXPECT_THAT(spy.endedWhenHeard, testing::ElementsAre(false)) << inBackground;
    }
}

// The waits add up to 1 + 1 + 7.8 = 9.8 seconds, just short of the limit, and the last 0.3 bring
// them to 10.1, just past it.
TEST_F(Quitting, GivesUpAfterTenSecondsAndKeepsItsIndicatorInFrontMeanwhile) {
    server.hold(kBinding);
    callApi(kBinding);
    quitOnceStored();
    wait(1);
    // Screens remove their own indicator when their answers come, and a screen may give way to another.
    Loading::remove();
    // Neither the removed indicator nor the new scene may end the wait or leave it without its
    // text, so the indicator has to be put up again.
    director().replaceScene(make<Scene>());
    wait(1);
    EXPECT_TRUE(waits());
    wait(7.8f);
    EXPECT_FALSE(ended());
    wait(0.3f);
    EXPECT_TRUE(ended());
    EXPECT_FALSE(waits());
}

TEST_F(Quitting, TheIndicatorsButtonOrASecondQuitEndsTheWaitAtOnce) {
    server.hold(kBinding);
    callApi(kBinding);
    quitOnceStored();
    wait(0.5f);
    tapOn("load2_n.png");
    EXPECT_TRUE(ended());
    EXPECT_FALSE(waits());

    // The first request is still held by the server, so this quit begins a new wait without
    // another call. Only the second quit in a row ends it.
    director().cancelEnd();
    quitOnceStored();
    wait(0.5f);
    EXPECT_FALSE(ended());
    quitOnceStored();
    EXPECT_TRUE(ended());
    EXPECT_FALSE(waits());
}

TEST_F(Quitting, TheIndicatorComesInFrontOfTheDialogsOnItsSceneAndItsButtonTakesTheTap) {
    /// A scene that opens a dialog as it comes on, as the lobby opens its offers.
    struct Greeting : Scene {
        void onEnter() override { AlertView::create()->setPositiveButton()->show("欢迎回来", this); }
    };
    // Gives the place of a picture in drawing order, where a higher number is further in front. A
    // picture that is not drawn gives the length of the list.
    const auto drawnAt = [](const std::string& picture) {
        const std::vector<Drawn> screen = inspectScreen();
        return std::ranges::find(screen, picture, [](const Drawn& each) { return each.appearance.picture; }) -
               screen.begin();
    };
    server.hold(kBinding);
    for (const bool onTheNextScene : {false, true}) {
        SCOPED_TRACE(onTheNextScene ? "opened by the next scene" : "open as the quit begins");
        director().cancelEnd();
        callApi(kBinding);
        if (!onTheNextScene) AlertView::create()->setPositiveButton()->show("购买请求已发送");
        quitOnceStored();
        // Entering the new scene opens its dialog after the quit has begun, so the indicator must
        // come in front of something newer than itself. The old scene takes the first case's
        // dialog with it, which keeps the count below at one.
        if (onTheNextScene) director().replaceScene(make<Greeting>());
        wait(0.5f);
        ASSERT_THAT(drawn("ty1_n.png"), testing::SizeIs(1));
        EXPECT_GT(drawnAt("load1_n.png"), drawnAt("ty1_n.png"));
        // The tap must reach the indicator's button although a dialog that blocks taps is open on
        // the same scene.
        tapOn("load2_n.png");
        EXPECT_TRUE(ended());
        EXPECT_FALSE(waits());
        if (isWaitingToQuit()) quitOnceStored();  // So that the next case begins a wait of its own.
    }
}

}  // namespace
}  // namespace niu
