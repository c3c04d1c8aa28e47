#pragma once

#include <cstdlib>

// Draws from the process-wide generator that launch seeds. Main thread only.
namespace engine {

/// A whole number from 0 to count - 1; 0 when the range is empty.
inline int randomBelow(int count) {
    return count > 0 ? static_cast<int>(lrand48() % count) : 0;
}

inline float randomBetween(float low, float high) {
    return low + (high - low) * static_cast<float>(drand48());
}

}  // namespace engine
