/*
 * Tests the scene tree from requests to the director down to pixels. A test changes nodes or asks
 * the director for another scene, lets frames pass through the Stage fixture, and then reads a
 * log, a counter, a position or a screenshot. Changes of scene wait for the next frame, while a
 * node added to the running scene enters at once. The four fixture names are aliases of one class
 * and only group the tests.
 */
#include "engine/actions/action.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/storage/assets.h"
#include "engine/window/window.h"
#include "tests/support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;
using Scenes = test::Stage;
using Nodes = test::Stage;
using Actions = test::Stage;
using Drawing = test::Stage;

// Frames come at 30 a second here, so a slide takes nine: five frames land in the middle of it and
// ten are past its end.
constexpr Slide kSlide{Slide::Right, 0.3f};

// Writes to a log it does not own, even from its destructor, so the log has to outlive the node.
// Tests that end with a Witness in a scene therefore shut the director down first.
struct Witness : Node {
    Witness(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    ~Witness() override { note("destroyed"); }

    void onEnter() override { note("enter"); }
    void onEnterTransitionDidFinish() override { note("entered"); }
    void onExitTransitionDidStart() override { note("leave"); }
    void onExit() override { note("left"); }
    void note(const char* event) { log_.push_back(name_ + " " + event); }

    std::string name_;
    Log& log_;
};

Scene* sceneWith(Node* node) {
    auto* scene = make<Scene>();
    scene->add(node);
    return scene;
}

TEST_F(Scenes, TheLastRequestWinsAndTheOldSceneDiesBeforeTheNewOneArrives) {
    Log log, unused;
    scene()->add(make<Witness>("old", log));
    // Overruled before a frame passes, so this scene never enters and its log holds nothing but
    // its destruction.
    director().replaceScene(sceneWith(make<Witness>("overruled", unused)));
    director().replaceScene(sceneWith(make<Witness>("new", log)), kSlide);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("old enter", "old entered"));

    frames(5);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("old leave", "new enter"));
    frames(5);
    EXPECT_THAT(log, ElementsAre("old left", "old destroyed", "new entered"));
    EXPECT_THAT(unused, ElementsAre("overruled destroyed"));
    director().shutDown();
}

TEST_F(Scenes, ACoveredSceneIsPausedAndComesBackAndPoppingTheLastEnds) {
    Ref<Node> node = scene()->add(make<Node>());
    int ticks = 0;
    node->schedule("tick", 0, [&] { ++ticks; });
    node->run(act::moveTo(1, {30, 0}));
    frames(10);

    director().pushScene(make<Scene>());
    frames(60);
    // Sixty covered frames add nothing: the timer stays at 10 and the move at 10 of its 30 points.
    EXPECT_EQ(ticks, 10);
    EXPECT_FLOAT_EQ(node->position().x, 10);

    director().popScene(kSlide);
    frames(20);
    EXPECT_EQ(ticks, 30);
    // Bounds on the screen, so an offset left over from the slide would show.
    EXPECT_EQ(node->screenBounds().origin, Vec2(30, 0));

    director().popScene();
    frames(1);
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(Scenes, PushAndPopRunTheSameHooksAndANodeAddedToTheRunningSceneArrivesAtOnce) {
    Log log;
    scene()->add(make<Witness>("below", log));
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("below enter", "below entered"));

    director().pushScene(sceneWith(make<Witness>("above", log)));
    frames(1);
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("below leave", "above enter", "below left", "above entered"));
    director().popScene();
    frames(1);
    EXPECT_THAT(log,
                ElementsAre("above leave", "below enter", "above left", "above destroyed", "below entered"));
    director().shutDown();
}

TEST_F(Scenes, InputIsOffDuringASlide) {
    int touches = 0;
    auto* layer = make<Layer>();
    layer->setTouchListener([&](const Touch&) { return ++touches; });
    director().replaceScene(sceneWith(layer), kSlide);
    frames(3);
    tap({640, 360});
    EXPECT_EQ(touches, 0);
    frames(10);
    tap({640, 360});
    EXPECT_EQ(touches, 1);
}

TEST_F(Nodes, RemovalInsideACallbackStopsTheSubtreeButDestroysItOnlyAfterTheFrame) {
    constexpr Broadcast<> kPing{"ping"};
    Log log;
    auto* parent = scene()->add(make<Witness>("parent", log));
    Node* child = parent->add(make<Node>());
    child->observe(kPing, [] { ADD_FAILURE(); });
    child->run(act::sequence({act::delay(0.5f), act::call([] { ADD_FAILURE(); })}));
    // At 0.1 s the parent removes itself from inside its own action. The post right after must not
    // reach the child, neither the child's call due at 0.5 s nor the parent's next step may run,
    // and the note needs the node to be still there.
    parent->run(act::sequence({act::delay(0.1f), act::call([&] {
                                   parent->removeFromParent();
                                   post(kPing);
                                   parent->note("still alive");
                               }),
                               act::call([] { ADD_FAILURE(); })}));
    log.clear();
    wait(1);
    EXPECT_THAT(log, ElementsAre("parent leave", "parent left", "parent still alive", "parent destroyed"));
}

TEST_F(Nodes, TagsMayBeNegativeOrRepeatedAndUntaggedIsNotZero) {
    Node* parent = make<Node>();
    parent->add(make<Node>());
    Node* first = parent->add(make<Node>(), {.tag = -987});
    Node* second = parent->add(make<Node>(), {.tag = -987});
    second->add(make<Node>(), {.tag = 5});

    EXPECT_EQ(parent->child(0), nullptr);
    EXPECT_EQ(parent->child(5), nullptr);
    EXPECT_EQ(parent->child(-987), first);
    parent->removeChild(7);
    parent->removeChild(-987);
    EXPECT_EQ(parent->child(-987), second);
}

TEST_F(Nodes, ChildrenArePlacedFromTheParentsCornerAndLayersIgnoreTheirAnchor) {
    auto* layer = scene()->add(make<ColorLayer>(Color::Black, Size{400, 200}));
    layer->setPosition({100, 50});
    auto* parent = layer->add(make<Sprite>());
    parent->setSize({100, 60});
    parent->setPosition({200, 100});
    parent->setScale(2);
    Node* child = parent->add(make<Node>(Size{10, 10}));
    child->setPosition({5, 0});
    // The parent is 200 x 120 on the screen, centred on (100 + 200, 50 + 100) = (300, 150), so its
    // corner is at (200, 90); the child's offset of 5 doubles to 10.
    EXPECT_EQ(child->screenBounds(), (Rect{{210, 90}, {20, 20}}));

    parent->setRotation(90);  // Clockwise: the bottom left corner goes to the top left.
    // From the centre (300, 150) the child spans -90 to -70 across and -60 to -40 up; turned, that
    // is -60 to -40 across and 70 to 90 up, so left is 240 and top 240.
    EXPECT_NEAR(child->screenBounds().left(), 240, 0.01);
    EXPECT_NEAR(child->screenBounds().top(), 240, 0.01);
}

TEST_F(Nodes, TimersStartedBeforeEntryWaitForIt) {
    Ref<Node> node = make<Node>();
    int calls = 0;
    node->schedule("count", 0.1f, [&] { ++calls; });
    wait(1);
    EXPECT_EQ(calls, 0);
    scene()->add(node.get());
    wait(1);
    // Ten and not twenty: the second spent outside the scene is not made up for.
    EXPECT_EQ(calls, 10);
}

TEST_F(Actions, StepsStartFromWhereTheNodeIsAndEndOnTargetHoweverShort) {
    Ref<Node> node = make<Node>();
    node->run(act::sequence(
        {act::moveTo(0.001f, {0.1f, 7}), act::moveBy(0.002f, {0, 3}), act::scaleTo(0.01f, 0.3f)}));
    frames(3);
    EXPECT_EQ(node->position(), Vec2()) << "actions wait for entry";

    scene()->add(node.get());
    // The three steps take 0.013 s together, less than one frame, so each has to hand the time
    // left to the next; moveBy starts at 7 and ends at 10.
    frames(1);
    EXPECT_EQ(node->position(), Vec2(0.1f, 10));
    EXPECT_EQ(node->scaleX(), 0.3f);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Actions, MovesByAddUpAndRepeatsKeepTheirPace) {
    Ref<Node> node = scene()->add(make<Node>());
    int rounds = 0, idleRounds = 0;
    node->run(act::moveBy(1, {90, 0}));
    node->run(act::repeat(act::moveBy(0.25f, {10, 5}), 2));
    node->run(act::forever(act::sequence({act::delay(0.08f), act::call([&] { ++rounds; })})));
    node->run(act::forever(act::call([&] { ++idleRounds; })));
    wait(2.1f);
    EXPECT_NEAR(node->position().x, 110, 0.01);
    EXPECT_NEAR(node->position().y, 10, 0.01);
    // 2.1 / 0.08 = 26.25. Time left over in a frame has to carry into the next round; rounds
    // stretched to three whole frames would give only 21.
    EXPECT_EQ(rounds, 26);
    // An action that takes no time must not loop without end inside one frame; 2.1 s are 63
    // frames.
    EXPECT_LT(idleRounds, 200);
}

TEST_F(Actions, RotateToTakesTheShortWayWithinOneTurn) {
    // From 350 to 10 the short way is 20 degrees up, so halfway is 360, the same as 0.
    const struct {
        float from, target, halfway;
    } cases[] = {{350, 10, 0}, {10, 350, 0}, {0, -40, -20}, {0, 3600, 1800}};
    for (const auto& each : cases) {
        Ref<Node> node = scene()->add(make<Node>());
        node->setRotation(each.from);
        node->run(act::rotateTo(1, each.target));
        wait(0.5f);
        // Angles a whole turn apart count as equal, except for the target of 3600, where 1800 is
        // five turns and would pass for 0.
        EXPECT_NEAR(std::remainder(node->rotation() - each.halfway, each.target > 360 ? 1e6 : 360), 0, 0.1)
            << each.target;
        wait(0.5f);
        EXPECT_EQ(node->rotation(), each.target);
    }
}

TEST_F(Drawing, OrderOpacityAndClippingShowInThePixels) {
    // One point is one pixel in this view, so the positions below can be read off the screenshot,
    // whose y counts from the top: 670 points up is row 50.
    director().setView({"test", {960, 720}});
    director().setDesignResolution({960, 720}, 1600);
    const auto patch = [](Node* parent, Color color, Rect rect, int z) {
        Node* node = parent->add(make<ColorLayer>(color, rect.size), {.z = z});
        node->setPosition(rect.origin);
        return node;
    };
    Node* parent = patch(scene(), {255, 0, 0}, {{0, 620}, {100, 100}}, 0);
    // A negative z puts the child behind its parent, so red wins at x = 75 and green shows from
    // 100 on.
    patch(parent, {0, 255, 0}, {{50, 0}, {100, 100}}, -1);
    // A clear window from x = 200 to 250: it clips its white child, which would reach 300, and
    // passes on its opacity, so white over black reads 128.
    Node* window = patch(scene(), {0, 0, 0, 0}, {{200, 620}, {50, 100}}, 0);
    window->setClipping(true);
    window->setOpacity(128);
    patch(window, Color::White, {{}, {100, 100}}, 0);

    Window screen({.title = "test", .size = {960, 720}, .offscreen = true});
    const Image shot = screen.screenshot();
    EXPECT_EQ(shot.at(75, 50), (Color{255, 0, 0}));
    EXPECT_EQ(shot.at(125, 50), (Color{0, 255, 0}));
    EXPECT_NEAR(shot.at(225, 50).r, 128, 2);
    EXPECT_EQ(shot.at(275, 50), Color::Black);

    EXPECT_TRUE(screen.drawFrame());
    frames(1);
    EXPECT_FALSE(screen.drawFrame()) << "nothing changed";
    parent->setPosition({1, 620});
    EXPECT_TRUE(screen.drawFrame());
}

TEST_F(Drawing, QuadsOfOneTextureShareABatch) {
    for (const char* name : {"jb_n.png", "jb_n.png", "gd8_n.png", "no such picture.png"})
        scene()->add(make<Sprite>(name));
    DrawList list;
    director().draw(list);
    EXPECT_EQ(list.batches().size(), 2u);
    EXPECT_THAT(missingAssets(), ElementsAre("no such picture.png"));
}

TEST_F(Drawing, FlippingMirrorsOnlyThePictureAndASetSizeOutlivesAChangeOfPicture) {
    director().setView({"test", {960, 720}});
    director().setDesignResolution({960, 720}, 1600);
    const Color red{255, 0, 0}, blue{0, 0, 255};
    auto halves = std::make_shared<Image>(2, 1, red);
    halves->pixels()[1] = blue;
    auto* picture = scene()->add(make<Sprite>(Picture(halves)));
    picture->setSize({100, 100});
    picture->setPosition({50, 670});
    picture->add(make<ColorLayer>(Color::White, Size{20, 20}));
    picture->setFlippedX(true);

    Window screen({.title = "test", .size = {960, 720}, .offscreen = true});
    const Image shot = screen.screenshot();
    EXPECT_EQ(shot.at(5, 50), blue);
    EXPECT_EQ(shot.at(95, 50), red);
    EXPECT_EQ(shot.at(10, 90), Color::White) << "the child stays where it was";
    EXPECT_EQ(shot.at(90, 90), red);

    picture->setPicture("jb_n.png");
    EXPECT_EQ(picture->size(), Size(100, 100));
    auto* natural = make<Sprite>(Picture(halves));
    natural->setPicture("jb_n.png");
    EXPECT_EQ(natural->size(), Picture("jb_n.png").size());
}

TEST_F(Drawing, APictureShownSmallKeepsItsSizeInPointsButFewerPixels) {
    const Picture full("jb_n.png"), half("jb_n.png", 0.5f);
    ASSERT_TRUE(half);
    EXPECT_EQ(half.size(), (Size{46, 46}));
    EXPECT_EQ(half.name(), "jb_n.png");
    EXPECT_NE(&half.texture(), &full.texture()) << "the full picture stays whole for others";
    EXPECT_EQ(&Picture("jb_n.png", 0.5f).texture(), &half.texture());

    // Painted for the window: half as many pixels a side, but never more than the file has.
    for (const auto& [windowScale, side] : {std::pair{1.0f, 23}, {1.5f, 35}, {3.0f, 46}}) {
        // 46 pixels shown at half size need 46 x 0.5 x 1.5 = 34.5, rounded to 35, at a window
        // scale of 1.5; at 3 they would need 69 and stop at 46.
        const float pixelScale = half.texture().pixelScale(windowScale);
        EXPECT_EQ(half.texture().paint(pixelScale)->size(), (Size{side, side})) << windowScale;
        EXPECT_EQ(full.texture().pixelScale(windowScale), 1.0f);
    }
}

TEST_F(Drawing, ASheetMayBeHeldTwiceAndWhatWasTakenFromItOutlivesIt) {
    auto first = std::make_unique<Sheet>("chip.plist");
    // Dropping this second hold must not take away the pictures that the first still offers.
    std::make_unique<Sheet>("chip.plist").reset();
    Sprite* chip = scene()->add(make<Sprite>("bai21_n.png"));
    EXPECT_EQ(chip->size(), Size(84, 84));

    first.reset();
    DrawList list;
    director().draw(list);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, &chip->picture().texture());
    EXPECT_FALSE(missingAssets().contains("bai21_n.png"));
}

/// Claims a large texture, and counts how often it is painted.
struct Poster : Node {
    int paintings = 0;
    Color paint = Color::Black;
    // Claims 1500 x 1500 but paints a single pixel, in the colour that paint has at that moment; a
    // later change of paint shows only after another painting.
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(Size{1500, 1500}, [this](float) {
        ++paintings;
        return std::make_shared<Image>(1, 1, paint);
    });

    void draw(DrawList& list, const Transform& toScreen, Color tint) const override {
        list.quad(toScreen, {{}, visibleSize()}, tint, texture.get());
    }
};

TEST_F(Drawing, TexturesShownLongestAgoGiveWayButNeverThoseOnScreen) {
    Window screen({.title = "test", .offscreen = true});
    std::array<Poster*, 3> posters{};  // Two of them fit the budget.
    for (Poster*& poster : posters) scene()->add(poster = make<Poster>());
    const auto paintingsAfterShowing = [&](const std::set<int>& shown) {
        for (int i = 0; i < 3; ++i) posters[i]->setVisible(shown.contains(i));
        screen.screenshot();
        return std::array{posters[0]->paintings, posters[1]->paintings, posters[2]->paintings};
    };
    paintingsAfterShowing({0});
    paintingsAfterShowing({1});
    // Still kept, so not painted again; showing it also leaves poster 1 as the one shown longest
    // ago.
    EXPECT_THAT(paintingsAfterShowing({0}), ElementsAre(1, 1, 0));
    posters[2]->paint = {255, 0, 0, 255};
    paintingsAfterShowing({2});
    const Image shot = screen.screenshot();
    EXPECT_EQ(shot.at(shot.width() / 2, shot.height() / 2), posters[2]->paint) << "in another's storage";
    // Poster 1 gave way to 2 and is painted a second time; 0 was kept.
    EXPECT_THAT(paintingsAfterShowing({0, 1, 2}), ElementsAre(1, 2, 1));
    // All three are on screen and exceed the budget, yet none is painted again.
    EXPECT_THAT(paintingsAfterShowing({0, 1, 2}), ElementsAre(1, 2, 1));
}

}  // namespace
}  // namespace engine
