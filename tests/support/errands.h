#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/main_thread.h"
#include "engine/http/http.h"

namespace test {

/// Lets other threads finish their work for the main thread, and takes their results.
/// Posts that a shuffled order holds back go out first.
inline void finishErrands() {
    engine::http::releaseHeldPosts();
    EXPECT_TRUE(engine::Errand::waitForAll(std::chrono::seconds(30)));
    engine::drainMainThreadQueue();
}

/// Takes the results of other threads as they come, until `done` holds or `limit` has passed.
inline void takeResultsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        engine::http::releaseHeldPosts();
        engine::Errand::waitForAll(std::chrono::milliseconds(10));
        engine::drainMainThreadQueue();
    }
}

}  // namespace test
