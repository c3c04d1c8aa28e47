#include "tables/flip_slot/count_up_label.h"

#include <algorithm>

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
    const bool small = countTarget >= -kSteps && countTarget <= kSteps;
    const int64_t next = saturatingAdd(countValue, small ? countTarget : countTarget / kSteps);
    countValue = countTarget > 0 ? std::min(next, countTarget) : std::max(next, countTarget);
    setText((countValue > 0 ? "+" : "") + std::to_string(countValue));
}

}  // namespace niu
