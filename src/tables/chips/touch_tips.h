#pragma once

#include "ui/layout.h"

namespace niu {

/// The lesson for a first bet: a hand points at a chip, moves to a betting area, points again and goes.
class TouchTips : public Node {
public:
    /// The hand's fingertip is its top left corner; it stands at `chip` first and then at `area`.
    TouchTips(Picture hand, Picture bubble, Vec2 chip, Vec2 area);

private:
    enum Tag { kHandTag = 300, kBubbleTag };

    void tipsMove();
    void showtouch2();
    void tipsRemove() { removeFromParent(); }
    /// The hand pulses beside a bubble with the text, and `next` follows.
    void pointOut(const char* text, float pauseBefore, float pauseAfter, void (TouchTips::*next)());

    const Picture bubble_;
    const Vec2 area_;
    Ref<Sprite> hand_;
};

}  // namespace niu
