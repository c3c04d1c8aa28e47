#pragma once

#include <cstdint>
#include <string>

namespace niu {

// How amounts of coins are written, and counted up.

inline constexpr int64_t kTenThousand = 10'000;
inline constexpr int64_t kHundredMillion = kTenThousand * kTenThousand;

/// 9999, 1.0万, 1.0亿.
std::string abbreviatedAmount(int64_t amount);

/// What a figure that runs from 0 to `target` in about that many steps shows after `shown`.
int64_t countUpStep(int64_t shown, int64_t target, int64_t steps);
/// With a plus sign for a gain, and none for 0.
std::string signedAmount(int64_t amount);

}  // namespace niu
