/*
 * Collects up to two callbacks through chained setters, then `show` adds the dialog to a parent
 * and builds the panel, the text and the buttons from what was set. The setters therefore have to
 * run before `show`. `showOne` also gives the dialog a fixed tag, by which a later call or
 * `closeOne` finds and removes it.
 */
#include "ui/alert_view.h"

namespace niu {
namespace {

constexpr int kOnlyDialogTag = -987;
constexpr float kRim = 50;

Button* dialogButton(bool green, const char* caption) {
    return (green ? button("an5_n.png", "an5_s.png") : button("an6_n.png", "an6_s.png"))->caption(caption);
}

/// A text that would be cut short is set smaller, so that a price or a condition at its end is still read.
Label* dialogText(const std::string& text, Size area) {
    constexpr float kUsualSize = 32, kSmallSize = 24;
    // A height of 0 leaves the label free to grow, so its height shows whether the text fits. The
    // real area is set only after that.
    Label* lines = label(text, kUsualSize)->area({area.width, 0});
    if (lines->height() > area.height) lines->setFontSize(kSmallSize);
    return lines->area(area, Align::Centre, Align::Centre);
}

}  // namespace

AlertView* AlertView::setPositiveButton(Callback callback, bool firstLabelSet) {
    positiveCallback = std::move(callback);
    labelSet = firstLabelSet;
    closeOnPositive = true;
    return this;
}

AlertView* AlertView::setNegativeButton(Callback callback) {
    negativeCallback = std::move(callback);
    closeOnPositive = true;
    return this;
}

AlertView* AlertView::setUpdateButton(Callback callback) {
    // This takes the same slot as `setNegativeButton`, so the later of the two calls decides the
    // callback and whether the first button closes the dialog.
    negativeCallback = std::move(callback);
    closeOnPositive = false;
    return this;
}

void AlertView::show(const std::string& text, Node* parent) {
    (parent ? parent : runningScene())->add(this, {.z = kOverlayZ});
    showUI(text);
}

void AlertView::showOne(const std::string& text, Node* parent) {
    (parent ? parent : runningScene())->removeChild(kOnlyDialogTag);
    setTag(kOnlyDialogTag);
    show(text, parent);
}

void AlertView::closeOne() {
    runningScene()->removeChild(kOnlyDialogTag);
}

void AlertView::showUI(const std::string& text) {
    Sprite* panel = addPanel("ty1_n.png");
    const Size half{panel->width(), panel->height() / 2};
    place(panel, dialogText(text, {half.width * 0.8f, half.height}), Anchor::Top, {0, -24});

    Box* buttons = place(panel, box(half), Anchor::Bottom);
    // This asks whether the buttons were set, not whether their callbacks hold a function; an
    // empty callback still gets its button.
    const bool both = positiveCallback && negativeCallback;
    // Two buttons leave three equal gaps: a panel 620 wide with buttons of 160 gives (620 - 320) /
    // 3 = 100.
    const float inset = both ? (half.width - 2 * Picture("an5_n.png").width()) / 3 : 0;
    if (positiveCallback) {
        Button* first = dialogButton(labelSet, labelSet ? "wen50_n.png" : "wen25_n.png");
        first->onTap([this] { pressed(*positiveCallback, closeOnPositive); });
        place(buttons, first, both ? Anchor::Right : Anchor::Centre, {-inset, 0});
    }
    if (negativeCallback) {
        Button* second = dialogButton(!labelSet, labelSet ? "wen51_n.png" : "wen24_n.png");
        // The second button closes the dialog in every case, also after `setUpdateButton`.
        second->onTap([this] { pressed(*negativeCallback, true); });
        place(buttons, second, Anchor::Left, {both ? inset : kRim, 0});
    }
}

void AlertView::pressed(const Callback& callback, bool closes) {
    if (closes) close();
    if (callback) callback();
}

AlertView* question(AlertView::Callback onYes, bool firstLabelSet) {
    return AlertView::create()->setPositiveButton(std::move(onYes), firstLabelSet)->setNegativeButton();
}

}  // namespace niu
