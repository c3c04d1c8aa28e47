/*
 * Shows an on/off switch whose side pictures follow the thumb during a drag, while the stored
 * state changes only when the touch ends or is cancelled. Both touches and callers settle the
 * state through setOn, which also slides the thumb to its end.
 */
#include "ui/switch_button.h"

namespace niu {

SwitchButton::SwitchButton(Picture background, Picture onPicture, Picture offPicture, Picture thumbPicture,
                           Label* onText, Label* offText)
    : Button(background, background),
      onSide_(place(this, sprite(std::move(onPicture)), Anchor::Left)),
      offSide_(place(this, sprite(std::move(offPicture)), Anchor::Right)),
      thumb_(place(this, sprite(std::move(thumbPicture)), Anchor::Right)) {
    put(onSide_, onText, {onSide_->width() / 3, onSide_->height() / 2});
    put(offSide_, offText, {onSide_->width() * 2 / 3, offSide_->height() / 2});
    showSide(on_);
}

SwitchButton* SwitchButton::create(Picture background, Picture onPicture, Picture offPicture,
                                   Picture thumbPicture, Label* onText, Label* offText) {
    return make<SwitchButton>(background, onPicture, offPicture, thumbPicture, onText, offText);
}

// Does not call the listener, so a screen can set a stored value without hearing it back.
void SwitchButton::setOn(bool on) {
    on_ = on;
    showSide(on);
    thumb_->stopAllActions();
    thumb_->run(act::moveTo(0.1f, thumbPlace(on ? width() : 0)));
}

Vec2 SwitchButton::thumbPlace(float x) const {
    // With a track of 100 and a thumb of 40, x stays within 20 to 80. The minimum keeps the lower
    // bound from passing the upper one when the thumb is wider than the track.
    const float end = std::min(thumb_->width(), width()) / 2;
    return {std::clamp(x, end, width() - end), height() / 2};
}

void SwitchButton::showSide(bool on) {
    onSide_->setVisible(on);
    offSide_->setVisible(!on);
}

void SwitchButton::touched(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Moved) thumb_->setPosition(thumbPlace(toLocal(touch.position).x));
    // The thumb's place decides, not the finger's, and the exact middle counts as on.
    const bool inRightHalf = thumb_->position().x >= width() / 2;
    showSide(inRightHalf);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) setOn(inRightHalf);
    // Called after setOn, so isOn already gives the new state. It also hears touches that changed
    // nothing, but not cancelled ones.
    if (phase == TouchPhase::Ended && listener_) listener_(this);
}

}  // namespace niu
