/*
 * Draws a button in its normal, pressed or disabled state and runs an action when a touch ends on
 * it. The state is worked out afresh at each draw, and a missing picture falls back to the normal
 * one, darkened.
 */
#include "engine/widgets/button.h"

namespace engine {
namespace {

Color darkened(Color color, float factor) {
    const auto channel = [&](uint8_t value) { return static_cast<uint8_t>(value * factor); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

}  // namespace

Button::Button(Picture normal, Picture pressed, Picture disabled) {
    setPictures(std::move(normal), std::move(pressed), std::move(disabled));
    setTouchable(true);
}

void Button::setPictures(Picture normal, Picture pressed, Picture disabled) {
    setPicture(std::move(normal));
    pressed_ = std::move(pressed);
    disabled_ = std::move(disabled);
}

Button* Button::caption(Picture picture) {
    return caption(make<Sprite>(std::move(picture)));
}

Button* Button::caption(Node* node) {
    if (caption_) caption_->removeFromParent();
    caption_ = add(node);
    node->setAnchor(Anchor::Centre);
    // The centre comes from the present size, so give the button its picture or size before its
    // caption.
    node->setPosition(size().centre());
    return this;
}

Button* Button::tagged(int tag) {
    setTag(tag);
    return this;
}

Button* Button::onTap(std::function<void()> action) {
    action_ = std::move(action);
    return this;
}

void Button::touched(TouchPhase phase, const Touch& touch) {
    Widget::touched(phase, touch);
    // A copy, since the action may replace itself.
    if (const auto action = action_; action && phase == TouchPhase::Ended) action();
}

const Picture& Button::statePicture() const {
    // Disabled is tested first and so wins over pressed.
    return !isBright() ? disabled_ : isPressed() ? pressed_ : picture();
}

Appearance Button::appearance() const {
    return {.picture = (statePicture() ? statePicture() : picture()).name()};
}

void Button::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    if (statePicture()) return drawPicture(list, toScreen, tint, statePicture());
    // A tint channel of 255 becomes 216 when bright and 127 when disabled; alpha stays as it is.
    drawPicture(list, toScreen, darkened(tint, isBright() ? 0.85f : 0.5f), picture());
}

}  // namespace engine
