/*
 * Keeps one count of seconds that runs with or without a clock on screen. Showing the clock
 * restarts the timer from the seconds left, so a silent count can become visible midway without
 * losing its place.
 */
#include "tables/five_seat/count_down_manage.h"

namespace niu {
namespace {

constexpr int kNumberTag = 100;
constexpr Color kNumberColor{95, 63, 65};

}  // namespace

void countDownManage::startCountDown(int seconds) {
    secondsLeft = seconds;
    showCountDown();
}

void countDownManage::startCountDownBackground(int seconds) {
    secondsLeft = seconds;
    unschedule(&countDownManage::counting);
    // With repeats counting the runs after the first, 5 seconds need 4 of them, and the count ends
    // at 0.
    if (seconds > 0) schedule(&countDownManage::counting, 1, {.repeats = seconds - 1});
}

void countDownManage::showCountDown() {
    removeCountDown();
    clockNode = put(this, sprite("room17_n.png"), foot_, Anchor::Bottom);
    place(clockNode, label(formatted("%d", secondsLeft), 50, kNumberColor)->fitWidth(48), Anchor::Centre,
          {0, 2}, {.tag = kNumberTag});
    startCountDownBackground(secondsLeft);
}

void countDownManage::removeCountDown() {
    // Returning before the unschedule is what spares a silent count.
    if (!clockNode) return;
    unschedule(&countDownManage::counting);
    clockNode->removeFromParent();
    clockNode = nullptr;
}

void countDownManage::counting() {
    --secondsLeft;
    if (clockNode) clockNode->child<Label>(kNumberTag)->setText(formatted("%d", secondsLeft));
}

}  // namespace niu
