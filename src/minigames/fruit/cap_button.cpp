/*
 * Derives the down state of a key from the touch phase and from whether it is usable, and sets cap
 * and print together in one place.
 */
#include "minigames/fruit/cap_button.h"

namespace niu::fruit {

CapButton::CapButton(Picture normal, Picture pressed, Node* print)
    : Button(std::move(normal), pressed, pressed), print_(add(print)) {
    setDown(false);
}

void CapButton::setUsable(bool usable) {
    setTouchable(usable);
    setDown(!usable);
}

void CapButton::touched(TouchPhase phase, const Touch& touch) {
    // A release or a cancelled touch lifts the key, unless it is unusable.
    setDown(phase == TouchPhase::Began || phase == TouchPhase::Moved || !isTouchable());
    Button::touched(phase, touch);
}

void CapButton::setDown(bool down) {
    setBright(!down);
    print_->setPosition(size().centre() + Vec2{0, down ? 10 : 20});
}

}  // namespace niu::fruit
