#pragma once

#include "app/prelude.h"
#include "engine/scene/sprite.h"

namespace niu {

/// Shows one of its sprites at a time and steps through nine of them at a pace that can change. A step that
/// has no sprite shows nothing.
class FunFrameAnimation : public Node {
public:
    static constexpr int kSteps = 9;

    /// Only the first frame starts visible.
    void addFrame(Sprite* frame);

    void startAnimation() { schedule(&FunFrameAnimation::play, frameInterval); }
    void stopAnimation() { unschedule(&FunFrameAnimation::play); }
    /// Steps at once and goes on at the new pace, also after a stop.
    void changeFrameRate(float seconds);
    /// Moves on by one frame and leaves the timer as it is.
    void goToAndStopNextFrame();

private:
    void play();
    void showCurrentFrame();

    std::vector<Ref<Sprite>> frames;
    int currentFrame = 0;  // The one that the next step shows.
    float frameInterval = 0.2f;
};

}  // namespace niu
