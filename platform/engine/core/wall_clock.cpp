/*
 * Reads the time from a replaceable function; while that is empty, the system's clock answers
 * instead.
 */
#include "engine/core/wall_clock.h"

namespace engine {
namespace {

std::function<std::time_t()> injectedClock;

}  // namespace

std::time_t wallClock() {
    return injectedClock ? injectedClock() : std::time(nullptr);
}

void setWallClock(std::function<std::time_t()> clock) {
    injectedClock = std::move(clock);
}

}  // namespace engine
