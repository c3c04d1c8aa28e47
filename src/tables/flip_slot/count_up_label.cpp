/*
 * Steps a label towards its target every 0.06 seconds, and the tick that finds the two equal stops
 * the timer. A target of 0 therefore keeps the plain "0".
 */
#include "tables/flip_slot/count_up_label.h"

#include <algorithm>
#include "ui/amounts.h"

namespace niu {

CountUpLabel::CountUpLabel(int64_t target)
    : AtlasLabel("0", "laohunum.png", {49, 61}, '+'), countTarget(target) {
    schedule(&CountUpLabel::step1, 0.06f);
}

void CountUpLabel::step1() {
    countValue == countTarget ? unschedule(&CountUpLabel::step1) : updateStep();
}

void CountUpLabel::updateStep() {
    constexpr int64_t kSteps = 10;
    countValue = countUpStep(countValue, countTarget, kSteps);
    setText(signedAmount(countValue));
}

}  // namespace niu
