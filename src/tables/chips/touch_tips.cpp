/*
 * Plays the lesson as a chain in which each step starts the next from the end of an action: point
 * at the chip, move, point at the area, remove the node.
 */
#include "tables/chips/touch_tips.h"

namespace niu {

TouchTips::TouchTips(Picture hand, Picture bubble, Vec2 chip, Vec2 area)
    : bubble_(std::move(bubble)), area_(area) {
    hand_ = put(this, sprite(std::move(hand)), chip, Anchor::TopLeft, {.z = 1, .tag = kHandTag});
    // With pauses of 0.4 seconds and three pulses of 0.4, the hand sets off after two seconds.
    pointOut("选择筹码", 0.4f, 0.4f, &TouchTips::tipsMove);
}

void TouchTips::tipsMove() {
    removeChild(kBubbleTag);
    hand_->run(act::sequence({act::moveTo(0.5f, area_), act::call([this] { showtouch2(); })}));
}

void TouchTips::showtouch2() {
    pointOut("点击下注", 0, 0.2f, &TouchTips::tipsRemove);
}

void TouchTips::pointOut(const char* text, float pauseBefore, float pauseAfter, void (TouchTips::*next)()) {
    // The place is read from the hand now, so the hand must have arrived before this is called.
    Sprite* bubble =
        put(this, sprite(bubble_), hand_->position() + Vec2{10, -10}, Anchor::TopLeft, {.tag = kBubbleTag});
    place(bubble, label(text, 30));
    const Action pulse = act::sequence({act::scaleTo(0.2f, 1.2f), act::scaleTo(0.2f, 1)});
    hand_->run(act::sequence({act::delay(pauseBefore), act::repeat(pulse, 3), act::delay(pauseAfter),
                              act::call([this, next] { (this->*next)(); })}));
}

}  // namespace niu
