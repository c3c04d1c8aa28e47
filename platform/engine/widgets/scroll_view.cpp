/*
 * Slides a content node along one axis by drag, wheel or jump. Once a drag passes the threshold,
 * trackSpeed() measures it; the release hands over to glide(), which runs on at that speed and
 * springs back from beyond the ends. An offset is the content's position, and it rests between
 * lowestOffset() and highestOffset().
 */
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 60;
constexpr float kPullResistance = 0.35f;
constexpr float kSlowestGlide = 20;
// Rates of exponential decay, per second.
constexpr float kFriction = 4;
constexpr float kSpring = 14;

}  // namespace

ScrollView::ScrollView(Direction direction, Size size)
    : Box(size), direction_(direction), content_(add(make<Node>(size))) {
    setClipping(true);
    setTouchable(true);
}

float ScrollView::lowestOffset() const {
    const float free = along(size() - content_->size());
    // In a view of 300, a column of 500 ranges from -200, its top, to 0. One of 200 has both
    // bounds at 100 and so hangs from the top, while a short row stays at 0, on the left.
    return direction_ == Direction::Horizontal ? std::min(free, 0.0f) : free;
}

float ScrollView::highestOffset() const {
    return std::max(lowestOffset(), 0.0f);
}

void ScrollView::setOffset(Vec2 offset) {
    unschedule(&ScrollView::glide);
    content_->setPosition(offset);
    offsetChanged();
}

// Leaves a running glide alone, because glide() itself moves the content through here.
void ScrollView::scrollTo(float offset) {
    content_->setPosition(direction_ == Direction::Horizontal ? Vec2{offset, 0} : Vec2{0, offset});
    offsetChanged();
}

void ScrollView::jumpToStart() {
    unschedule(&ScrollView::glide);
    scrollTo(direction_ == Direction::Horizontal ? highestOffset() : lowestOffset());
}

void ScrollView::jumpToEnd() {
    unschedule(&ScrollView::glide);
    scrollTo(direction_ == Direction::Horizontal ? lowestOffset() : highestOffset());
}

void ScrollView::resizeContent(float length) {
    const bool horizontal = direction_ == Direction::Horizontal;
    // A column grows at its bottom, so its offset drops by the growth to hold the top still: from
    // 500 to 600 long, -200 becomes -300.
    const float growth = length - along(content_->size());
    setContentSize(horizontal ? Size{length, height()} : Size{width(), length});
    scrollTo(clamped(along(offset()) - (horizontal ? 0 : growth)));
}

bool ScrollView::takesOverDrag(const Touch& touch) {
    if (!isTouchable() || std::abs(along(touch.position - touch.start)) < kDragThreshold) return false;
    dragging_ = true;
    speed_ = draggedThisFrame_ = 0;
    unschedule(&ScrollView::glide);
    schedule(&ScrollView::trackSpeed, 0);
    return true;
}

void ScrollView::touched(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        // A glide under way loses its speed but still springs back from beyond an end.
        speed_ = 0;
    } else if (phase == TouchPhase::Moved) {
        if (!dragging_ && !takesOverDrag(touch)) return;
        const float now = along(offset());
        const float step = along(toLocal(touch.position) - toLocal(touch.previous));
        draggedThisFrame_ += step;
        // Past an end only 0.35 of the movement counts: from -10 with the end at 0, a step of 30
        // reaches 0 and then 7.
        const float within = clamped(now + step);
        const float pulled = now == clamped(now) ? within + (now + step - within) * kPullResistance
                                                 : now + step * kPullResistance;
        scrollTo(pulled);
    } else if (std::exchange(dragging_, false)) {
        unschedule(&ScrollView::trackSpeed);
        schedule(&ScrollView::glide, 0);
    }
}

void ScrollView::trackSpeed(float seconds) {
    // The newest frame weighs 0.6, so a finger that rests before lifting lets the speed fade. At a
    // steady 600 points a second the speed reads 360, then 504.
    if (seconds > 0) speed_ = std::lerp(speed_, std::exchange(draggedThisFrame_, 0) / seconds, 0.6f);
}

void ScrollView::glide(float seconds) {
    const float next = along(offset()) + speed_ * seconds;
    const float rest = clamped(next);
    // The overshoot decays exponentially: in 0.05 seconds 40 points shrink to about 20. Beyond an
    // end the speed also fades at 28 instead of 4, so the spring soon wins.
    const float beyond = (next - rest) * std::exp(-kSpring * seconds);
    speed_ *= std::exp(-(next == rest ? kFriction : 2 * kSpring) * seconds);

    // Both must be small, or the glide would stop while still outside or still moving; it then
    // lands exactly on the resting offset.
    const bool settled = std::abs(speed_) < kSlowestGlide && std::abs(beyond) < 0.5f;
    if (settled) unschedule(&ScrollView::glide);
    scrollTo(settled ? rest : rest + beyond);
}

bool ScrollView::onWheel(Vec2 screenPoint, float notches) {
    if (!isTouchable() || !hitTest(screenPoint)) return false;
    unschedule(&ScrollView::glide);
    // Positive notches move towards the start in both directions, and the clamp keeps the wheel
    // from pulling past an end.
    scrollTo(
        clamped(along(offset()) + (direction_ == Direction::Horizontal ? notches : -notches) * kWheelStep));
    return true;
}

}  // namespace engine
