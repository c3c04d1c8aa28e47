/*
 * Passes work between threads through one locked queue. Calls gather there until a drain takes the
 * whole batch. A count of live errands lets a caller block until background work has ended.
 */
#include "engine/core/main_thread.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/immortal.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable errandsDone;
    std::vector<std::function<void()>> calls;
    int errands = 0;
};

}  // namespace

void runOnMainThread(std::function<void()> call) {
    auto& queue = immortal<Queue>();
    const std::lock_guard lock(queue.mutex);
    queue.calls.push_back(std::move(call));
}

void drainMainThreadQueue() {
    auto& queue = immortal<Queue>();
    std::unique_lock lock(queue.mutex);
    // Taking the batch out and unlocking lets a call queue further calls without deadlock; those
    // wait for the next drain.
    const auto due = std::exchange(queue.calls, {});
    lock.unlock();
    for (const auto& call : due) call();
}

Errand::Errand() {
    auto& queue = immortal<Queue>();
    const std::lock_guard lock(queue.mutex);
    ++queue.errands;
}

Errand::~Errand() {
    auto& queue = immortal<Queue>();
    const std::lock_guard lock(queue.mutex);
    if (--queue.errands == 0) queue.errandsDone.notify_all();
}

bool Errand::waitForAll(std::chrono::milliseconds limit) {
    auto& queue = immortal<Queue>();
    std::unique_lock lock(queue.mutex);
    return queue.errandsDone.wait_for(lock, limit, [&] { return queue.errands == 0; });
}

void runDetached(std::function<void()> work) {
    // The errand is counted on the calling thread, before the new one starts, so a wait right
    // afterwards cannot miss it.
    std::thread([errand = Errand(), work = std::move(work)]() mutable {
        std::exchange(work, {})();
    }).detach();
}

}  // namespace engine
