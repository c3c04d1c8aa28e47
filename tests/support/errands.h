#pragma once

#include <gtest/gtest.h>

#include "engine/core/main_thread.h"

namespace test {

/// Lets other threads finish their work for the main thread, and takes their results.
inline void finishErrands() {
    EXPECT_TRUE(engine::Errand::waitForAll(std::chrono::seconds(30)));
    engine::drainMainThreadQueue();
}

}  // namespace test
