#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <string_view>
#include <thread>

#include "engine/core/main_thread.h"
#include "engine/http/http.h"
#include "engine/scene/director.h"
#include "engine/scene/inspector.h"

namespace test {

/// A running scene on a simulated clock, for tests of nodes and popups that need no server.
class Stage : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 30;

    // Like any simulated clock, it keeps the order of posts, so that a test sees them arrive as they were
    // made.
    Stage() { engine::http::setPostOrder(engine::http::PostOrder::InOrder); }
    ~Stage() override {
        engine::director().shutDown();
        engine::http::setPostOrder(engine::http::PostOrder::SideBySide);
        postsShuffled_ = false;
        longestWait = kLongestWait;
    }

    /// From now on posts are answered in an order drawn from the seed, as a slow network might answer them,
    /// and each frame waits for the answers that are due in it, so that a test still repeats.
    static void shufflePosts(uint64_t seed, int longestHold = engine::http::kLongestHold) {
        engine::http::setPostOrder(engine::http::PostOrder::Shuffled, seed, longestHold);
        postsShuffled_ = true;
    }

    static engine::Scene* scene() { return engine::runningScene(); }
    static engine::InputRouter& input() { return engine::director().input(); }

    static void frames(int count) {
        while (count-- > 0) {
            if (postsShuffled_) {
                engine::http::nextFrame();
                EXPECT_TRUE(engine::Errand::waitForAll(std::chrono::seconds(30)));
            }
            engine::director().tick(kFrame);
        }
    }
    static void wait(float seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }
    /// Frames, with the real clock running on too, until the condition holds, then half a second more for
    /// what it brings. The real time bounds it, not the frames, as a busy machine answers late: when the
    /// condition has not held within `longestWait`, the test fails, naming `what` it waited for.
    static void framesUntil(const std::function<bool()>& condition, std::string_view what) {
        if (!framesWithTheClock(condition, longestWait))
            ADD_FAILURE() << fmt::format("waited {} s in vain for {}",
                                         std::chrono::duration<double>(longestWait).count(), what);
        wait(0.5f);
    }
    /// Frames, with the real clock running on too, for a fixed real time: for a test that shows that
    /// something does not come, which would have come within it.
    static void framesToShowThatNothingComes(std::chrono::milliseconds realTime = std::chrono::seconds(1)) {
        framesWithTheClock([] { return false; }, realTime);
    }
    /// Frames, with the real clock running on too, until the condition holds or `limit` has passed; whether
    /// it holds.
    static bool framesWithTheClock(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    static void tap(engine::Vec2 point) {
        input().touchDown(point);
        input().touchUp(point);
    }
    static void drag(engine::Vec2 from, engine::Vec2 to) {
        input().touchDown(from);
        input().touchMove((from + to) * 0.5f);
        input().touchUp(to);
    }

    /// What is drawn with that picture, or with that whole text.
    static std::vector<engine::Drawn> drawn(const std::string& what) {
        std::vector<engine::Drawn> found = engine::inspectScreen();
        std::erase_if(found, [&](auto& each) {
            return each.appearance.picture != what && each.appearance.text != what;
        });
        return found;
    }
    static void tapOn(const std::string& what) {
        const auto found = drawn(what);
        ASSERT_FALSE(found.empty()) << what << " is not on screen";
        tap(found.front().rect.centre());
    }

    /// How long a wait for something to come lasts at most.
    static constexpr std::chrono::milliseconds kLongestWait = std::chrono::seconds(10);
    static inline std::chrono::milliseconds longestWait = kLongestWait;

private:
    static inline bool postsShuffled_ = false;
};

/// A fixture whose posts are answered in an order drawn from each of the seeds `kSeeds`: instantiate its
/// tests with INSTANTIATE_TEST_SUITE_P(Seeds, Fixture, test::kSeeds).
template <class Base>
class Shuffled : public Base, public testing::WithParamInterface<uint64_t> {
protected:
    Shuffled() { Base::shufflePosts(this->GetParam()); }
};
inline const auto kSeeds = testing::Range<uint64_t>(1, 11);

}  // namespace test
