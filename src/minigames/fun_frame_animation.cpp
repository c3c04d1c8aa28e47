/*
 * Steps through nine positions on a timer; play shows currentFrame and then advances it, so the
 * index may rest at 9 until the next step wraps it to 0.
 */
#include "minigames/fun_frame_animation.h"

namespace niu {

void FunFrameAnimation::addFrame(Sprite* frame) {
    if (!frames.empty()) frame->setVisible(false);
    frames.emplace_back(add(frame));
}

void FunFrameAnimation::changeFrameRate(float seconds) {
    frameInterval = seconds;
    // The running timer keeps the old interval, so it is replaced.
    stopAnimation();
    play();
    startAnimation();
}

void FunFrameAnimation::goToAndStopNextFrame() {
    if (++currentFrame >= kSteps) currentFrame = 0;
    showCurrentFrame();
}

void FunFrameAnimation::play() {
    if (currentFrame >= kSteps) currentFrame = 0;
    showCurrentFrame();
    ++currentFrame;
}

void FunFrameAnimation::showCurrentFrame() {
    for (int i = 0; i < std::ssize(frames); ++i) frames[i]->setVisible(i == currentFrame);
}

}  // namespace niu
