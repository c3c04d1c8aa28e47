#pragma once

#include "ui/layout.h"

namespace niu {

/// Plays the bursts of light with which the three largest chips land.
class showAnimation : public Node {
public:
    enum Type { kNone = 0, kBig = 1, kMiddle = 2, kSmall = 3 };

    /// Above the chips.
    static constexpr int kZ = 5;

    static showAnimation* animationNode() { return make<showAnimation>(); }

    /// The burst that belongs to a chip's value.
    static Type typeOf(int64_t chipValue);

    /// Plays a burst once, its bottom centre at `point`. Any other type than the three shows nothing.
    void showtype(int type, Vec2 point);

private:
    Sheet sheet_{"effect.plist"};
};

}  // namespace niu
