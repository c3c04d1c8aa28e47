#pragma once

#include <map>
#include <string>

#include "practice/core/clock.h"

namespace practice {

/// Allows something a number of times a day for each device or phone number, while the server runs.
class DailyQuota {
public:
    DailyQuota(const Clock& clock, int timesADay) : clock_(clock), timesADay_(timesADay) {}

    /// Counts one use; false when today's are used up.
    [[nodiscard]] bool take(const std::string& who) {
        if (std::exchange(day_, clock_.today()) != clock_.today()) used_.clear();
        if (used_[who] >= timesADay_) return false;
        ++used_[who];
        return true;
    }

private:
    const Clock& clock_;
    int timesADay_;
    int day_ = 0;
    std::map<std::string, int> used_;
};

}  // namespace practice
