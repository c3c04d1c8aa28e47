#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace practice {

/// A call that waits for its time. Destroying or overwriting the handle cancels it, which the call itself
/// may do.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    void cancel() { call_.reset(); }
    bool pending() const { return call_ && call_->run; }

private:
    friend class Clock;
    struct Call {
        std::function<void()> run;
    };

    std::shared_ptr<Call> call_;
};

/// The server's only source of time. It moves when it is told to, so a simulation can drive it.
class Clock {
public:
    static constexpr int kSecondsPerDay = 24 * 60 * 60;

    explicit Clock(std::time_t start) : start_(start) {}

    /// Seconds since the server started.
    double elapsed() const { return elapsed_; }
    /// Seconds since the epoch.
    int64_t now() const { return start_ + static_cast<int64_t>(elapsed_); }
    /// The number of the local calendar day.
    int today() const;
    /// What a countdown to that moment of `elapsed` shows.
    uint8_t secondsUntil(double moment) const;

    Timer after(double seconds, std::function<void()> call);

    /// Runs the calls that fall due in order, each with the clock standing at its own time.
    void advance(double seconds);
    std::optional<double> secondsToNextCall() const;

private:
    std::time_t start_;
    double elapsed_ = 0;
    std::multimap<double, std::weak_ptr<Timer::Call>> calls_;
};

}  // namespace practice
