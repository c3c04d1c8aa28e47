#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

/// Names one of a target's timers, by a text or by the member function that it calls.
class TimerKey {
public:
    TimerKey(const char* name) : bytes_(name) {}
    TimerKey(std::string name) : bytes_(std::move(name)) {}
    template <class Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method)
        : bytes_(reinterpret_cast<const char*>(&method), sizeof method) {}

    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes_;
};

struct TimerOptions {
    static constexpr int kForever = -1;

    int repeats = kForever;  ///< Calls after the first one.
    float delay = -1;        ///< Seconds before the first call; one interval when negative.
};

/// Gives a class timers that end with the object. A timer fires at most once a frame and carries the
/// remainder over; scheduling a running one again only changes its interval. Interval 0 is every frame.
///
///     schedule(&Clock::tick, 1.0f);                        // tick() or tick(float seconds)
///     scheduleOnce("hide", 0.5f, [this] { hide(); });
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    template <class T, class... Seconds>
    void schedule(void (T::*method)(Seconds...), float interval, TimerOptions options = {}) {
        startTimer(method, interval, options,
                   [target = static_cast<T*>(this), method]([[maybe_unused]] float seconds) {
                       (target->*method)(static_cast<Seconds>(seconds)...);
                   });
    }

    /// Calls once after `delay`. Asking again before that starts the wait anew.
    template <class T, class... Seconds>
    void scheduleOnce(void (T::*method)(Seconds...), float delay) {
        unschedule(method);
        schedule(method, delay, {.repeats = 0});
    }

    void schedule(TimerKey key, float interval, std::function<void()> callback, TimerOptions options = {});
    void scheduleOnce(TimerKey key, float delay, std::function<void()> callback);
    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    /// Moves every timer of the process on. The director calls it once a frame.
    static void advanceAll(float seconds);

protected:
    ~Timers() { unscheduleAll(); }

    void setTimersPaused(bool paused) { timersPaused_ = paused; }

private:
    struct Timer;

    void startTimer(TimerKey key, float interval, TimerOptions options, std::function<void(float)> callback);

    std::vector<std::shared_ptr<Timer>> timers_;
    bool timersPaused_ = false;
};

}  // namespace engine
