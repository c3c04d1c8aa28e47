/*
 * Formats coin amounts for display and works out the next figure of a running count.
 */
#include "ui/amounts.h"

#include "app/prelude.h"

namespace niu {

std::string abbreviatedAmount(int64_t amount) {
    const auto exact = static_cast<double>(amount);
    if (amount >= kHundredMillion) return formatted("%.1f亿", exact / kHundredMillion);
    if (amount >= kTenThousand) return formatted("%.1f万", exact / kTenThousand);
    return std::to_string(amount);
}

int64_t countUpStep(int64_t shown, int64_t target, int64_t steps) {
    // A target within `steps` is added whole, as the division could give 0. For 1005 in 20 steps
    // the figure grows by 50, and after 1000 it is capped at 1005.
    const bool large = target > steps || target < -steps;
    const int64_t next = saturatingAdd(shown, large ? target / steps : target);
    return target > 0 ? std::min(next, target) : std::max(next, target);
}

std::string signedAmount(int64_t amount) {
    return formatted(amount > 0 ? "+%lld" : "%lld", amount);
}

}  // namespace niu
