/*
 * Places the panel just beyond the right screen edge and slides it in by its own width. A touch
 * outside its resting place slides it back out and then removes the popup.
 */
#include "tables/hundred/side_panel.h"

namespace niu {
namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

SidePanel::SidePanel(Picture panel, Picture title) {
    const Vec2 rest = screenAt(Anchor::Right) - Vec2{panel.width(), 0};
    // `rest` is the middle of the panel's left edge, hence the half height down to the rectangle's
    // corner.
    touchRect = {rest - Vec2{0, panel.height() / 2}, panel.size()};
    sidePanel = put(this, sprite(std::move(panel)), screenAt(Anchor::Right), Anchor::Left);
    put(sidePanel.get(), sprite(std::move(title)), {4, sidePanel->height() - 30}, Anchor::TopRight,
        {.z = -1});
    sidePanel->run(act::moveTo(kSlideSeconds, rest));
}

void SidePanel::touchBegan(const Touch& touch) {
    if (!touchRect.contains(touch.position)) hideit();
}

void SidePanel::hideit() {
    if (std::exchange(hiding_, true)) return;
    // A slide-in that is still running would otherwise compete with the way out.
    sidePanel->stopAllActions();
    sidePanel->run(act::sequence(
        {act::moveTo(kSlideSeconds, screenAt(Anchor::Right)), act::call([this] { removeFromParent(); })}));
}

}  // namespace niu
