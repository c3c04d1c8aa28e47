#pragma once

#include <ctime>
#include <functional>

namespace engine {

/// Seconds since the epoch.
std::time_t wallClock();

/// Replaces the system's clock, for simulations.
void setWallClock(std::function<std::time_t()> clock);

}  // namespace engine
