/*
 * Keeps the time and the calls waiting for it; the map holds them weakly, so a call lives only as
 * long as its Timer.
 */
#include "practice/core/clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace practice {

int Clock::today() const {
    const std::time_t time = now();
    std::tm local{};
    localtime_r(&time, &local);
    return static_cast<int>((time + local.tm_gmtoff) / kSecondsPerDay);
}

uint8_t Clock::secondsUntil(double moment) const {
    return static_cast<uint8_t>(std::max(0L, std::lround(moment - elapsed_)));
}

Timer Clock::after(double seconds, std::function<void()> call) {
    Timer timer;
    timer.call_ = std::make_shared<Timer::Call>(Timer::Call{std::move(call)});
    calls_.emplace(elapsed_ + std::max(seconds, 0.0), timer.call_);
    return timer;
}

void Clock::advance(double seconds) {
    const double end = elapsed_ + std::max(seconds, 0.0);
    while (!calls_.empty() && calls_.begin()->first <= end) {
        // The entry is taken out before its call runs, so the call may schedule others; those due
        // by the end still run in this advance.
        const auto due = calls_.extract(calls_.begin());
        elapsed_ = due.key();
        // Emptying run first makes pending() false during the call and lets the call overwrite its
        // own Timer.
        if (const auto call = due.mapped().lock()) std::exchange(call->run, nullptr)();
    }
    elapsed_ = end;
}

std::optional<double> Clock::secondsToNextCall() const {
    if (calls_.empty()) return std::nullopt;
    return calls_.begin()->first - elapsed_;
}

}  // namespace practice
