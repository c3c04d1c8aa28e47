/*
 * Builds the busy indicator as a dimming layer that swallows touches, over which a panel holds the
 * spinner, the text and a close button.
 */
#include "ui/loading.h"

namespace niu {

Loading::Loading(const std::string& text, std::function<void()> onClose) : ColorLayer({0, 0, 0, 100}) {
    constexpr float kPadding = 20;
    setSwallowsTouches(true);
    Sprite* panel = place(this, sprite("load1_n.png"));
    // The text starts after the spinner: one 40 wide gives 20 + 40 + 12 = 72, and the text is
    // fitted to the panel's width less 92.
    const float textLeft = kPadding + place(panel, spinner(), Anchor::Left, {kPadding, 0})->width() + 12;
    place(panel, label(text, 24)->fitWidth(panel->width() - textLeft - kPadding), Anchor::Left,
          {textLeft, 0});
    place(panel, button("load2_n.png")->onTap(std::move(onClose)), Anchor::TopRight, {-10, -10});
}

void Loading::show(const std::string& text, Node* parent) {
    reopenOn(parent ? parent : runningScene(), text);
}

Sprite* spinner() {
    Sprite* wheel = sprite("load3_n.png");
    wheel->run(act::forever(act::animate(frames("load%d_n.png", 3, 8), 0.1f)));
    return wheel;
}

}  // namespace niu
