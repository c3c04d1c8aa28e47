/*
 * Turns raw touch callbacks into phases and passes them through the virtual touched, whose base
 * version calls the handler.
 */
#include "engine/widgets/widget.h"

namespace engine {

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setWithheld(!enabled);
}

void Widget::setTouchHandler(std::function<void(Widget*, TouchPhase)> handler) {
    handler_ = std::move(handler);
    touchable_ = true;
}

void Widget::touched(TouchPhase phase, const Touch&) {
    // A copy, since the handler may replace itself.
    if (const auto handler = handler_) handler(this, phase);
}

bool Widget::onTouchDown(const Touch& touch) {
    if (!touchable_ || !hitTest(touch.position)) return false;
    pressed_ = true;
    touched(TouchPhase::Began, touch);
    return true;
}

void Widget::onTouchMove(const Touch& touch) {
    // Moved is reported off the widget too; only the pressed state follows whether the finger is
    // on it.
    pressed_ = hitTest(touch.position);
    touched(TouchPhase::Moved, touch);
}

void Widget::onTouchUp(const Touch& touch) {
    pressed_ = false;
    // A widget made untouchable in mid-touch gets Cancelled, even with the finger still on it.
    touched(touchable_ && hitTest(touch.position) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Widget::onTouchCancel(const Touch& touch) {
    pressed_ = false;
    touched(TouchPhase::Cancelled, touch);
}

}  // namespace engine
