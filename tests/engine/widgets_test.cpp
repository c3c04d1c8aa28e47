/*
 * Plays touches, keys and text into a test stage and checks what widgets, lists and labels report,
 * measure and draw. Points are in screen coordinates with y pointing up, and buttons are placed by
 * their centre. A test builds its nodes under the scene, sends input through the stage, then
 * compares counters that the callbacks raise or sizes that the nodes give.
 */
#include "engine/text/atlas_label.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/table_view.h"
#include "tests/support/stage.h"
#include "ui/layout.h"

namespace niu {
namespace {

using testing::ElementsAre;
using Widgets = test::Stage;
using Lists = test::Stage;
using Texts = test::Stage;

// The button keeps a reference to the counter, so the counter has to outlive the last touch.
Button* counter(int& taps, Size size = {100, 100}) {
    return tapArea(size)->onTap([&taps] { ++taps; });
}

TEST_F(Widgets, TheFrontOneTakesTheTouchAndAListenerMayDecline) {
    int back = 0, front = 0, heard = 0;
    put(scene(), counter(front), {100, 100}, {.z = 1});
    put(scene(), counter(back), {150, 100});
    Layer* listener = scene()->add(make<Layer>(), {.z = 2});
    // The count never falls below zero, so the listener hears each touch and declines it.
    listener->setTouchListener([&](const Touch&) { return ++heard < 0; });

    tap({120, 100});
    tap({180, 100});
    // The front button spans x 50 to 150 and the back one 100 to 200. The press at 120 belongs to
    // the front one, so letting go at 180 taps neither.
    drag({120, 100}, {180, 100});  // Released beside the one that took it.
    // From here the layer keeps touches from what lies behind it, even though its listener still
    // declines: the last tap raises only heard, to 4.
    listener->setSwallowsTouches(true);
    tap({120, 100});
    EXPECT_THAT((std::array{front, back, heard}), ElementsAre(1, 1, 4));
}

TEST_F(Widgets, ChildrenAreAskedFirstAndAPopupLetsTheBackKeyThrough) {
    struct BackKeyCounter : Node {
        int backs = 0;
        void onKeyReleased(Key key) override { backs += key == Key::Back; }
    };
    auto* below = scene()->add(make<BackKeyCounter>());
    Layer* popup = scene()->add(make<Layer>(), {.z = 100});
    int taps = 0, popupTouches = 0;
    popup->setTouchListener([&](const Touch&) { return ++popupTouches > 0; });
    popup->setSwallowsTouches(true);
    put(popup, counter(taps), {100, 100}, {.z = -1});  // Drawn behind its layer, and still asked first.

    tap({100, 100});
    // Beside the button, so the popup's own listener takes it. The first tap never reached that
    // listener, as the child took it.
    tap({500, 500});
    input().key(Key::Back);
    EXPECT_THAT((std::array{taps, popupTouches, below->backs}), ElementsAre(1, 1, 1));
}

TEST_F(Widgets, ReportEveryPhaseAndARelease) {
    std::vector<TouchPhase> phases;
    Widget* target = put(scene(), make<Widget>(), {100, 100});
    target->setSize({100, 100});
    target->setTouchHandler([&](Widget*, TouchPhase phase) { phases.push_back(phase); });

    tap({100, 100});
    drag({100, 100}, {120, 120});
    drag({100, 100}, {300, 100});
    using enum TouchPhase;
    // A drag makes two moves. The last one ends at x 300, outside the widget's 50 to 150, and so
    // is cancelled instead of ended.
    EXPECT_THAT(phases,
                ElementsAre(Began, Ended, Began, Moved, Moved, Ended, Began, Moved, Moved, Cancelled));
}

TEST_F(Widgets, NoTouchBeginsBesideTheScreen) {
    int taps = 0;
    put(scene(), counter(taps), {100, 0});
    // The button reaches from y -50 to 50, so this point is on the button but off the screen.
    tap({100, -5});
    EXPECT_EQ(taps, 0);
    tap({100, 5});
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, HitsHonourScaleClippingAndTheFourStates) {
    int taps = 0;
    Ref<Box> parent = put(scene(), box({50, 50}), {100, 100});
    Ref<Button> target = put(parent, counter(taps)->caption(label("x", 20)), {50, 50});
    // Resets the count, so each probe stands alone, and a double tap would fail too.
    const auto takes = [&](Vec2 point) {
        tap(point);
        return std::exchange(taps, 0) == 1;
    };

    // The parent covers 100 to 150 both ways and the button is centred on its corner at 150, thus
    // covering 100 to 200. At half scale it covers 125 to 175, and clipping leaves 125 to 150 of
    // that.
    EXPECT_TRUE(takes({190, 190})) << "outside an unclipped parent";
    target->setScale(0.5f);
    EXPECT_FALSE(takes({190, 190}));
    parent->setClipping(true);
    EXPECT_FALSE(takes({160, 160}));
    EXPECT_TRUE(takes({140, 140}));

    // Not bright changes only the look, not active refuses touches but is still drawn, and a
    // parent that is not enabled takes its children out of both touch and drawing.
    target->setBright(false);
    EXPECT_TRUE(takes({140, 140}));
    target->setActive(false);
    EXPECT_FALSE(takes({140, 140}));
    EXPECT_EQ(drawn("x").size(), 1u);
    target->setActive(true);
    parent->setEnabled(false);
    EXPECT_FALSE(takes({140, 140}));
    EXPECT_TRUE(drawn("x").empty());
}

TEST_F(Widgets, OneThatIsRemovedUnderTheFingerHearsNoMore) {
    int taps = 0;
    Button* target = put(scene(), counter(taps), {100, 100});
    input().touchDown({100, 100});
    // The press has already been given to the button, so its removal must also end its claim to
    // the release.
    target->removeFromParent();
    frames(1);
    input().touchUp({100, 100});
    EXPECT_EQ(taps, 0);
}

TEST_F(Widgets, LayoutRespectsAnchorsAndNegativeMargins) {
    LinearBox* line = scene()->add(row({300, 100}));
    Node* first = line->append(tapArea({50, 20}), {.left = 10}, Align::Start);
    Node* second = line->append(box({40, 40}), {.left = -20});
    // Start puts it at the top: y = 100 - 20 = 80.
    EXPECT_EQ(first->bounds(), (Rect{{10, 80}, {50, 20}}));
    // x = 60 - 20 = 40, from the end of the first one and the negative margin; y = (100 - 40) / 2
    // centres it.
    EXPECT_EQ(second->bounds(), (Rect{{40, 30}, {40, 40}}));

    Label* text = place(line, label("1", 20), Anchor::Right, {-5, 0});
    text->setText("1234567890");
    // The right edge stays at 300 - 5 while the text grows to the left.
    EXPECT_FLOAT_EQ(text->bounds().right(), 295);
}

TEST_F(Lists, ADragCancelsTheTapExceptOnASliderAndTheListSettlesWithinItsEnds) {
    int taps = 0;
    Ref<ListView> list = scene()->add(make<ListView>(Direction::Vertical, Size{800, 300}));
    list->append(counter(taps, {800, 200}));
    Ref<Slider> slider = list->append(make<Slider>("bxx4_n.png", "bxx4_n.png", "jb_n.png"));
    list->append(box({800, 400}));
    const Vec2 top = list->offset();
    EXPECT_FLOAT_EQ(list->items().front()->screenBounds().top(), 300);

    // The first item fills y 100 to 300, so this press lands on the slider just below it. The
    // slider keeps the drag although the finger also moves upwards.
    drag({100, 60}, {slider->width() / 2, 200});
    EXPECT_EQ(slider->percent(), 50);
    EXPECT_EQ(list->offset(), top);

    // Pulls the list down past its top end; it springs back during the wait.
    drag({100, 280}, {100, 120});
    EXPECT_EQ(taps, 0);
    EXPECT_LT(list->offset().y, top.y);
    wait(2);
    EXPECT_EQ(list->offset(), top);

    input().wheel({100, 100}, -100);
    // Zero is the bottom end, where the wheel stops however far it turns.
    EXPECT_EQ(list->offset(), Vec2());
}

struct Rows : TableSource {
    size_t count = 100;
    int buttonTaps = 0;
    std::vector<size_t> touched;

    size_t numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, size_t) override { return {400, 100}; }
    Node* tableCellAtIndex(TableView*, size_t) override {
        Node* cell = make<Node>();
        put(cell, counter(buttonTaps), {350, 50});
        return cell;
    }
    void tableCellTouched(TableView*, size_t index) override { touched.push_back(index); }
};

TEST_F(Lists, ATableBuildsOnlyTheCellsInSightAndTellsTapsApart) {
    Rows rows;
    Ref<TableView> table = scene()->add(make<TableView>(&rows, Direction::Vertical, Size{400, 300}));
    table->reloadData();
    EXPECT_EQ(table->content()->children().size(), 3u);
    // Cell 1 spans y 100 to 200. The first tap goes to the cell, the second to its button alone,
    // and the drag to neither.
    tap({100, 150});
    tap({350, 150});
    drag({100, 150}, {100, 180});
    EXPECT_THAT(rows.touched, ElementsAre(1));
    EXPECT_EQ(rows.buttonTaps, 1);

    // Offset zero shows the end of the table, hence cells 97 to 99.
    table->setOffset({});
    EXPECT_TRUE(table->cell(97) && table->cell(99) && !table->cell(96) && !table->cell(1));
    table->setOffset({0, 500});
    EXPECT_TRUE(table->content()->children().empty()) << "a set offset is not clamped";

    rows.count = 0;
    table->reloadData();
    tap({100, 150});
    EXPECT_EQ(rows.touched.size(), 1u);
}

TEST_F(Texts, ALabelHasItsSizeAtOnceAndStandsBadBytes) {
    Label* text = label("牛牛", 30);
    EXPECT_EQ(text->width(), 60);
    const float line = text->height();
    // The first two bytes of a three-byte character; each becomes a replacement character of its
    // own.
    text->setText("牛\xE7\x89");
    EXPECT_EQ(text->text(), "牛\uFFFD\uFFFD");

    // Three characters of 30 fit into 95, so seven take three lines.
    EXPECT_EQ(label("一二三四五六七", 30)->area({95, 0})->size(), Size(95, 3 * line));
    EXPECT_LE(label("9999999999", 30)->fitWidth(120)->width(), 120);
    EXPECT_LE(label(std::string(200, 'W'), 30)->fitWidth(120)->width(), 120);
    EXPECT_LT(label("一二三四五六七", 30)->fitWidth(120)->height(), line);
    EXPECT_EQ(label("一二三四五六七", 30)->cutAt(120)->size(), Size(120, line)) << "cut short, not shrunk";
    EXPECT_EQ(label("一二三", 30)->cutAt(120)->size(), Size(90, line));
    // Only the three digits take up a cell.
    EXPECT_EQ(atlasLabel("-1:90", "shuzi21_n.png", {22, 28})->width(), 3 * 22);
}

TEST_F(Texts, ANumberSetCloserThanItsCellsOverhangsItsBox) {
    AtlasLabel* number = atlasLabel("105", "shuzi2_n.png", {25, 32});
    EXPECT_EQ(number->drawnArea(), (Rect{{0, 0}, {75, 32}}));
    number->advance(21)->setScale(0.5f);
    // Three steps of 21 make 63. Each cell of 25 sticks out by 2 on both sides of its step, so the
    // drawing starts at -2 and is 67 wide. The scale changes neither.
    EXPECT_EQ(number->size(), Size(63, 32));
    EXPECT_EQ(number->drawnArea(), (Rect{{-2, 0}, {67, 32}})) << "in its own coordinates";
    number->setText("");
    EXPECT_TRUE(number->drawnArea().empty());
}

TEST_F(Texts, AKeptSizeIsOnlyForTheSameTextSetTheSameWay) {
    const std::string text = "一二三四五六七八九十";
    const std::vector<Paragraph> paragraphs = {
        {text, 30}, {text, 20}, {text, 30, 95}, {text, 30, 95, 1}, {"一二三", 30}};
    std::vector<Size> sizes;
    for (const Paragraph& paragraph : paragraphs) sizes.push_back(measure(paragraph));
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        // Asked again after all the others, so a size kept under too few of the fields would come
        // back for the wrong paragraph. The inner loop proves that the sizes differ, without which
        // such a mix-up would not show.
        EXPECT_EQ(measure(paragraphs[i]), sizes[i]) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_NE(sizes[i], sizes[j]) << i << " " << j;
    }
}

TEST_F(Texts, AnEditBoxCountsCharactersAndEditsAtTheCaret) {
    Ref<EditBox> field =
        put(scene(), make<EditBox>("bxx4_n.png", Size{400, 60}, 30)->maxLength(4), {200, 100});
    // The box has no focus yet, so this is dropped.
    input().text("lost");
    tap({200, 100});
    input().composition("niu");
    EXPECT_EQ(drawn("niu").size(), 1u);
    EXPECT_EQ(field->text(), "");

    input().text("牛\n🐂ab好");
    // The line break is left out and the limit of four counts characters, not bytes, so the last
    // one no longer fits.
    EXPECT_EQ(field->text(), "牛🐂ab");
    // The caret goes from the end to behind the ox; Backspace removes the ox and Delete the a,
    // leaving the caret between the other two.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Delete}) input().key(key);
    input().text("斗");
    EXPECT_EQ(field->text(), "牛斗b");

    field->masked();
    EXPECT_EQ(drawn("•••").size(), 1u);
    // A tap elsewhere takes the focus away.
    tap({900, 500});
    input().text("x");
    EXPECT_EQ(field->text(), "牛斗b");
}

}  // namespace
}  // namespace niu
