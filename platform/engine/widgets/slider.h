#pragma once

#include "engine/widgets/loading_bar.h"
#include "engine/widgets/widget.h"

namespace engine {

/// A track with a filled part and a thumb, which the finger sets to a percentage. A drag on it never
/// scrolls a list.
class Slider : public Widget {
public:
    Slider(Picture track, Picture fill, Picture thumb);

    int percent() const { return percent_; }
    /// Does not report a change.
    void setPercent(int percent);
    Slider* onChange(std::function<void(int percent)> listener);

    bool hitTest(Vec2 screenPoint) const override;

private:
    void touched(TouchPhase phase, const Touch& touch) override;
    bool keepsDrags() const override { return true; }

    Ref<LoadingBar> fill_;
    Ref<Sprite> thumb_;
    int percent_ = 0;
    std::function<void(int)> listener_;
};

}  // namespace engine
