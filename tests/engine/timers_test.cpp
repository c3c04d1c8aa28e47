/*
 * Drives timers with frames of a fixed length, a thirtieth of a second, through one static call
 * that advances them all, so the expected counts follow from arithmetic.
 */
#include "engine/core/timers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Ticker : Timers {
    int calls = 0;

    void tick() { ++calls; }
    void tickAndGoOn(float) {
        ++calls;
        scheduleOnce(&Ticker::tickAndGoOn, 0.1f);
    }
};

void runFrames(int count) {
    while (count-- > 0) Timers::advanceAll(1.0f / 30);
}

TEST(Timers, CarryTheRemainderButFireOnceAFrame) {
    Ticker slow, fast;
    slow.schedule(&Ticker::tick, 0.05f);
    fast.schedule(&Ticker::tick, 0.01f);
    runFrames(300);
    // 300 frames are 10 s: 10 / 0.05 gives 200 calls, while 0.01 would give 1000 but is held to
    // one a frame.
    EXPECT_EQ(slow.calls, 200);
    EXPECT_EQ(fast.calls, 300);
}

TEST(Timers, SchedulingAgainOnlyChangesTheInterval) {
    Ticker ticker;
    ticker.schedule(&Ticker::tick, 10);
    runFrames(15);
    ticker.schedule(&Ticker::tick, 1);
    runFrames(15);
    // The half second before the change still counts and completes the new interval of one.
    EXPECT_EQ(ticker.calls, 1);
}

TEST(Timers, RepeatsComeOnTopOfTheFirstCallAfterTheDelay) {
    Ticker ticker;
    ticker.schedule(&Ticker::tick, 0.1f, {.repeats = 20, .delay = 1});
    runFrames(29);
    EXPECT_EQ(ticker.calls, 0);
    runFrames(300);
    // One call after the delay, then 20 repeats.
    EXPECT_EQ(ticker.calls, 21);
    EXPECT_FALSE(ticker.isScheduled(&Ticker::tick));
}

TEST(Timers, ACallbackMayRescheduleItselfOrDestroyItsTarget) {
    Ticker again;
    again.scheduleOnce(&Ticker::tickAndGoOn, 0.1f);
    auto doomed = std::make_unique<Ticker>();
    doomed->schedule("end", 0, [&] { doomed.reset(); });
    // Scheduled after "end", whose callback has destroyed the target by then, so it must not run.
    doomed->schedule("after", 0, [] { ADD_FAILURE(); });
    runFrames(30);
    EXPECT_EQ(again.calls, 10);
    EXPECT_FALSE(doomed);
}

}  // namespace
}  // namespace engine
