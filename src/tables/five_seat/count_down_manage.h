#pragma once

#include "ui/layout.h"

namespace niu {

/// Counts the seconds of a phase down, as a clock or silently so that the clock can be shown later. It never
/// acts when time is up: the server moves the hand on.
class countDownManage : public Node {
public:
    /// `foot` is the middle of the clock's bottom edge.
    explicit countDownManage(Vec2 foot) : foot_(foot) {}
    static countDownManage* cdNode(Vec2 foot) { return make<countDownManage>(foot); }

    void startCountDown(int seconds);
    /// A clock that is shown already stays, and goes on with the new count.
    void startCountDownBackground(int seconds);
    void showCountDown();
    /// A silent count keeps going.
    void removeCountDown();

private:
    void counting();

    Vec2 foot_;
    Ref<Sprite> clockNode;
    int secondsLeft = 0;
};

}  // namespace niu
