/*
 * Runs the marquee lines and notices at the top of the screen. Each show function adds a new node
 * to the running scene and starts a chain of timers and actions that ends with the node removing
 * itself. A line either brings its own bar, which slides in, or borrows one from the scene, into
 * which the text descends. Both ways then meet in scrollText, which is told how far to scroll and
 * what to do afterwards.
 */
#include "ui/speaker.h"

#include "ui/navigation.h"

namespace niu {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kStepSeconds = 0.05f;
constexpr float kStep = 3;
constexpr float kLingerSeconds = 5;

float barWidth() {
    return std::round(0.67f * visibleSize().width);
}

Button* historyButton(Size size) {
    Button* area = button("tian_nbtn.png")->onTap([] { navigation().showHornHistory(); });
    area->setNineSlice(size);
    return area;
}

Action slide(float distance) {
    return act::moveBy(kSlideSeconds, {0, distance});
}

}  // namespace

speaker::speaker(const std::string& text, short marqueeType)
    : text_(label(text + " ", 25, marqueeType == kWhiteType ? Color::White : Color{250, 255, 110})) {}

speaker* speaker::addToScene(const std::string& text, short type) {
    return runningScene()->add(make<speaker>(text, type), {.z = kOverlayZ});
}

// The bar stands with its bottom on the screen's top edge, just out of sight. The callers then
// slide the whole marquee node by the bar's height, not the bar itself.
Widget* speaker::addHiddenBar() {
    const Picture ground("tian_n.png");
    return put(this, nineSlice(ground, {barWidth(), ground.height()}), screenAt(Anchor::Top), Anchor::Bottom);
}

void speaker::showContent(const std::string& text, short type, bool clickable) {
    speaker* marquee = addToScene(text, type);
    Widget* bar = marquee->addHiddenBar();
    const float iconWidth = put(bar, sprite("la.png"), {20, 0}, Anchor::BottomLeft)->width();
    if (clickable) place(bar, historyButton(bar->size()));
    Box* window = put(bar, clipBox({bar->width() - iconWidth - 35, bar->height()}), {iconWidth + 25, 0});
    place(window, marquee->text_.get(), Anchor::Left);

    // In a bar 600 wide with an icon of 40, the window spans 65 to 590 and so is 525 wide, but the
    // overflow counts from 515. A long text therefore stops with its end 10 short of the window's
    // edge.
    const float overflow = marquee->text_->width() - (bar->width() - 45 - iconWidth);
    const Action leave = act::sequence({slide(bar->height()), act::removeSelf()});
    marquee->run(
        act::sequence({slide(-bar->height()), act::call([=] { marquee->scrollText(overflow, leave); })}));
}

void speaker::showContentWithBg(Node* bar, const std::string& text, short type, bool clickable) {
    speaker* marquee = addToScene(text, type);
    // The box goes into the scene's bar, not under the marquee node, so it would outlive that
    // node. It is kept in order to be removed by hand at the end.
    Node* window = marquee->inHostBar_ = bar->add(box(bar->size()));
    // No wider than the bar, or it would cover the horn button beside it.
    if (clickable) place(window, historyButton({std::min(barWidth(), bar->width()), bar->height()}));
    constexpr float kInset = 16;
    Box* inner = put(window, clipBox(bar->size() - Size{2 * kInset, 0}), {kInset, 0});
    // Starts wholly above the bar, where the clip box hides it.
    put(inner, marquee->text_.get(), {0, bar->height() + marquee->text_->height() / 2}, Anchor::Left);
    marquee->descendText(bar->height() / 2, marquee->text_->width() - inner->width());
}

void speaker::showLocalContent(const std::string& text, short type) {
    speaker* notice = addToScene(text, type);
    Widget* bar = notice->addHiddenBar();
    place(bar, notice->text_->fitWidth(bar->width() - 20));
    notice->run(
        act::sequence({slide(-bar->height()), act::delay(3), slide(bar->height()), act::removeSelf()}));
}

void speaker::descendText(float restHeight, float overflow) {
    schedule("descend", kStepSeconds, [=, this] {
        // The clamp makes the last step land exactly on the rest height: from 55 to 20 takes 12
        // steps of 3, or about 0.6 s.
        text_->setPosition({0, std::max(text_->position().y - kStep, restHeight)});
        if (text_->position().y > restHeight) return;
        unschedule("descend");
        scrollText(overflow,
                   act::sequence({act::call([this] { inHostBar_->removeFromParent(); }), act::removeSelf()}));
    });
}

void speaker::scrollText(float overflow, Action afterwards) {
    schedule("scroll", kStepSeconds, [=, this] {
        if (overflow > 0) text_->setPosition(text_->position() - Vec2{kStep, 0});
        // A text that fits has an overflow of zero or less and passes here on the first tick
        // without moving. An overflow of 300 takes 100 steps, about 5 s, before the linger begins.
        if (-text_->position().x < overflow) return;
        unschedule("scroll");
        run(act::sequence({act::delay(kLingerSeconds), afterwards}));
    });
}

}  // namespace niu
