#include "engine/core/timers.h"

#include <algorithm>

#include "engine/core/immortal.h"

namespace engine {

struct Timers::Timer {
    Timers* owner;  // Null once cancelled.
    TimerKey key;
    std::function<void(float)> callback;
    double interval;
    double wait;
    int repeatsLeft;
    double elapsed = 0;
    double sinceLastCall = 0;

    void advance(float seconds) {
        // Frame times are floats: without slack, three thirtieths fall just short of a tenth.
        constexpr double kSlack = 1e-5;
        elapsed += seconds;
        sinceLastCall += seconds;
        if (elapsed + kSlack < wait) return;

        // A timer that is quicker than the frames must not build up a debt that outlasts a change of pace.
        elapsed = std::min(elapsed - wait, std::max<double>(interval, 0));
        wait = interval;
        if (repeatsLeft == 0) owner->unschedule(key);
        if (repeatsLeft > 0) --repeatsLeft;
        callback(static_cast<float>(std::exchange(sinceLastCall, 0)));
    }

    static auto& all() { return immortal<std::vector<std::shared_ptr<Timer>>>(); }
};

void Timers::startTimer(TimerKey key, float interval, TimerOptions options,
                        std::function<void(float)> callback) {
    for (const auto& timer : timers_) {
        if (timer->key != key) continue;
        timer->interval = timer->wait = interval;
        return;
    }
    const float wait = options.delay < 0 ? interval : options.delay;
    timers_.push_back(std::make_shared<Timer>(
        Timer{this, std::move(key), std::move(callback), interval, wait, options.repeats}));
    Timer::all().push_back(timers_.back());
}

void Timers::schedule(TimerKey key, float interval, std::function<void()> callback, TimerOptions options) {
    startTimer(std::move(key), interval, options, [call = std::move(callback)](float) { call(); });
}

void Timers::scheduleOnce(TimerKey key, float delay, std::function<void()> callback) {
    unschedule(key);
    schedule(std::move(key), delay, std::move(callback), {.repeats = 0});
}

void Timers::unschedule(const TimerKey& key) {
    const auto found =
        std::find_if(timers_.begin(), timers_.end(), [&](auto& timer) { return timer->key == key; });
    if (found == timers_.end()) return;
    (*found)->owner = nullptr;
    timers_.erase(found);
}

void Timers::unscheduleAll() {
    for (const auto& timer : timers_) timer->owner = nullptr;
    timers_.clear();
}

bool Timers::isScheduled(const TimerKey& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](auto& timer) { return timer->key == key; });
}

void Timers::advanceAll(float seconds) {
    auto& all = Timer::all();
    // By index and up to today's count: callbacks append timers, which start with the next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        Timer& timer = *all[i];
        if (timer.owner && !timer.owner->timersPaused_) timer.advance(seconds);
    }
    std::erase_if(all, [](auto& timer) { return !timer->owner; });
}

}  // namespace engine
