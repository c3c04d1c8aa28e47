/*
 * Checks the screen scales and the pieces that lie over a scene: dialogs, the busy indicator,
 * single-instance popups, toasts, broadcasts and the switch. Most tests show a piece, let its
 * animation pass, tap it and look at what is still drawn or still a child of the scene. Several
 * also replace the scene while a piece is up, since a piece destroyed with its scene must not stay
 * registered as the current one.
 */
#include "app/game_system.h"
#include "app/public_data.h"
#include "app/screen_setup.h"
#include "tests/support/stage.h"
#include "ui/alert_view.h"
#include "ui/loading.h"
#include "ui/navigation.h"
#include "ui/single_instance.h"
#include "ui/speaker.h"
#include "ui/switch_button.h"
#include "ui/toast.h"

namespace niu {
namespace {

using Overlays = test::Stage;

TEST(Screen, ScalesFollowTheAspect) {
    const struct {
        Size frame;
        float width, layout, card, tile, hundred, ui;
    } cases[] = {
        {{1920, 1080}, 1280, 1.0f, 1.0f, 1.0f, 1.3f, 1.0f},
        {{1700, 1000}, 1224, 1.0f, 1.0f, 1.0f, 1.3f, 1.0f},
        {{1280, 800}, 1152, 0.9f, 1.0f, 1.0f, 1.3f, 1.0f},
        {{1550, 1000}, 1116, 0.8f, 0.9f, 1.0f, 1.1f, 0.9f},
        {{1024, 768}, 960, 0.7f, 0.9f, 0.8f, 1.1f, 0.8f},
        {{720, 1280}, 960, 0.7f, 0.9f, 0.8f, 1.1f, 0.8f},
        {{5120, 1440}, 1600, 1.0f, 1.0f, 1.0f, 1.3f, 1.0f},
    };
    // The width is what a height of 720 gives, kept between 960 and 1600: 1550x1000 gives 720 *
    // 1.55 = 1116, while 5120x1440 would give 2560 and is cut to 1600, and the upright 720x1280 is
    // raised to 960.
    for (const auto& each : cases) {
        director().setView({"test", each.frame});
        setUpScreen();
        EXPECT_THAT(
            (std::array{visibleSize().width, globals().layoutScale, globals().cardScale, globals().tileScale,
                        globals().hundredScale, GameSystem::getInstance()->uiScale}),
            testing::ElementsAre(each.width, each.layout, each.card, each.tile, each.hundred, each.ui));
    }
}

TEST_F(Overlays, ADialogBlocksTheSceneAndShowOneKeepsOnlyTheNewest) {
    int behind = 0, answered = 0;
    place(scene(), tapArea(visibleSize())->onTap([&] { ++behind; }));
    // The second showOne must take this dialog away without calling its callback, which would fail
    // the test.
    question([] { ADD_FAILURE(); })->showOne("first");
    question([&] { ++answered; })->showOne("second");
    wait(0.3f);
    EXPECT_TRUE(drawn("first").empty());

    // This tap falls outside the button and must be swallowed by the dialog. The same tap after
    // closing gets through, so behind ends at 1, not 2.
    tap({10, 10});
    tapOn("wen50_n.png");
    EXPECT_TRUE(drawn("second").empty());
    tap({10, 10});
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(behind, 1);
}

TEST_F(Overlays, AButtonWithoutACallbackOnlyClosesAndAnUpdateDialogOutlivesItsFirstButton) {
    AlertView::create()->setPositiveButton()->show("plain");
    wait(0.3f);
    tapOn("wen50_n.png");
    EXPECT_TRUE(drawn("plain").empty());

    int calls = 0;
    // The false keeps the dialog open after its first button, so that the second can still be
    // tapped. The sum of 1 + 10 is reached only if each callback ran once.
    AlertView::create()
        ->setPositiveButton([&] { ++calls; }, false)
        ->setUpdateButton([&] { calls += 10; })
        ->show("update");
    wait(0.3f);
    tapOn("wen25_n.png");
    tapOn("wen24_n.png");
    EXPECT_EQ(calls, 11);
    EXPECT_TRUE(drawn("update").empty());
}

TEST_F(Overlays, ThereIsOneBusyIndicatorWhoeverEndsIt) {
    // Removing must be harmless when nothing is shown.
    Loading::remove();
    Loading::show("one");
    Loading::show("two");
    frames(1);  // The first is destroyed now, and must not make the second forgotten.
    EXPECT_TRUE(drawn("one").empty());
    tapOn("load2_n.png");
    EXPECT_TRUE(drawn("two").empty());

    Loading::show("three");
    // The indicator goes down with the old scene, and the pointer to it must be cleared with it.
    director().replaceScene(make<Scene>());
    frames(1);
    EXPECT_EQ(Loading::getInstance(), nullptr);
}

struct Popup : baseView, SingleInstance<Popup> {
    static void show() { open(); }
};

// Closing with nothing open, opening twice and closing twice must all be harmless. After the scene
// that held the popup is gone, show must build a new one instead of taking the old one for open.
TEST_F(Overlays, ASingleInstanceIsShownOnceAndClosedSafely) {
    Popup::close();
    Popup::show();
    const Popup* first = Popup::getInstance();
    Popup::show();
    EXPECT_EQ(Popup::getInstance(), first);
    EXPECT_EQ(scene()->children().size(), 1u);
    Popup::close();
    Popup::close();
    EXPECT_EQ(Popup::getInstance(), nullptr);

    Popup::show();
    director().replaceScene(make<Scene>());
    frames(1);
    EXPECT_EQ(Popup::getInstance(), nullptr);
    Popup::show();
    EXPECT_EQ(scene()->children().size(), 1u);
}

TEST_F(Overlays, ToastsAndMarqueesTakeTheirTimeAndLeaveNothingBehind) {
    // The bar is itself a child of the scene, so the counts below are 2 while something shows and
    // 1 afterwards.
    Ref<Node> bar = put(scene(), box({600, 40}), {300, 500});
    const struct {
        std::function<void()> show;
        float seconds;
    } cases[] = {
        {[] { toast("toast"); }, 2.4f},
        {[] { speaker::showLocalContent("notice", 2); }, 4},
        {[] { speaker::showContent("short", 1, true); }, 6.1f},
        {[&] { speaker::showContentWithBg(bar, "short", 1, true); }, 5.7f},
    };
    for (const auto& each : cases) {
        each.show();
        // Looks 0.2 seconds before and after the stated end: the toast of 2.4 seconds is there at
        // 2.2 and gone at 2.6.
        wait(each.seconds - 0.2f);
        EXPECT_EQ(scene()->children().size(), 2u) << each.seconds;
        wait(0.4f);
        EXPECT_EQ(scene()->children().size(), 1u) << each.seconds;
    }
    EXPECT_TRUE(bar->children().empty());
}

TEST_F(Overlays, ALongBroadcastScrollsToItsEndAndOpensTheHistory) {
    int opened = 0;
    navigation().showHornHistory = [&] { ++opened; };
    const std::string text(70, 'M');
    speaker::showContent(text, 1, true);
    wait(1);
    tapOn("tian_nbtn.png");
    EXPECT_EQ(opened, 1);

    const Ref<Node> line = drawn(text + " ").at(0).node;
    // exchange stores the current position and yields the previous one, so the loop ends once two
    // looks 0.2 seconds apart find the line in the same place.
    for (Vec2 before{1, 0}; std::exchange(before, line->position()) != line->position();) wait(0.2f);
    // At rest, the end of the text must lie at the right edge of its window, or its last letters
    // were never seen.
    EXPECT_NEAR(line->bounds().right(), line->parent()->width(), 12);
}

TEST_F(Overlays, ASwitchFollowsItsThumb) {
    auto* toggle = SwitchButton::create("bai54_n.png", "bai54_n.png", "bai54_n.png", "jb_n.png",
                                        label("on", 20), label("off", 20));
    int changes = 0;
    put(scene(), toggle, {0, 100}, Anchor::Left)->addSwitchLister([&](SwitchButton*) { ++changes; });
    // A mere tap at the left end must not switch. The drag from the right end to the left does,
    // and reports one change for the whole movement.
    tap({20, 100});
    EXPECT_EQ(changes, 0);
    drag({toggle->width() - 20, 100}, {30, 100});
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(drawn("on").empty());
}

}  // namespace
}  // namespace niu
