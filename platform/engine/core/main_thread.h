#pragma once

#include <chrono>
#include <functional>

namespace engine {

/// Queues a call for the start of the next frame. Any thread may do so, also while the process exits.
void runOnMainThread(std::function<void()> call);

/// Makes the calls that were queued before now.
void drainMainThreadQueue();

/// Marks work that another thread is doing for the main thread, for as long as the object lives; queue the
/// result before letting go of it. A simulated clock waits for errands, so that they take no game time.
class Errand {
public:
    Errand();
    Errand(const Errand&) : Errand() {}
    Errand& operator=(const Errand&) = delete;
    ~Errand();

    /// Blocks until no errand is left; false if `limit` passes first.
    static bool waitForAll(std::chrono::milliseconds limit);
};

/// Runs `work` as an errand on a detached thread.
void runDetached(std::function<void()> work);

}  // namespace engine
