#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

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

/// Polls the condition until it holds or `limit` of real time has passed; whether it holds.
template <class Condition>
bool eventually(Condition holds, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Takes the results of other threads as they come, until `done` holds or `limit` has passed; whether it
/// holds.
inline bool takeResultsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    return eventually(
        [&] {
            if (done()) return true;
            engine::http::releaseHeldPosts();
            engine::Errand::waitForAll(std::chrono::milliseconds(10));
            engine::drainMainThreadQueue();
            return done();
        },
        limit);
}

}  // namespace test
