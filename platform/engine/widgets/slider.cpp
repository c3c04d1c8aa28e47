/*
 * Maps a touch's horizontal position on the track to a whole percentage. The constructor, outside
 * callers and touches all go through setPercent, so the stored value, the fill and the thumb
 * agree; the listener is told only of changes made by touch.
 */
#include "engine/widgets/slider.h"

namespace engine {

Slider::Slider(Picture track, Picture fill, Picture thumb)
    : Widget(std::move(track)),
      fill_(add(make<LoadingBar>(std::move(fill)))),
      thumb_(add(make<Sprite>(std::move(thumb)))) {
    setTouchable(true);
    fill_->setPosition(size().centre());
    setPercent(0);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    fill_->setPercent(static_cast<float>(percent_));
    thumb_->setPosition({width() * percent_ / 100, height() / 2});
}

Slider* Slider::onChange(std::function<void(int)> listener) {
    listener_ = std::move(listener);
    return this;
}

bool Slider::hitTest(Vec2 screenPoint) const {
    return Widget::hitTest(screenPoint) || thumb_->hitTest(screenPoint);
}

void Slider::touched(TouchPhase phase, const Touch& touch) {
    if ((phase == TouchPhase::Began || phase == TouchPhase::Moved) && width() > 0) {
        const int earlier = percent_;
        // On a track 400 wide, a touch at 150 gives 0.375, then 37.5, and rounds to 38.
        setPercent(
            static_cast<int>(std::lround(std::clamp(toLocal(touch.position).x / width(), 0.0f, 1.0f) * 100)));
        if (listener_ && percent_ != earlier) listener_(percent_);
    }
    Widget::touched(phase, touch);
}

}  // namespace engine
