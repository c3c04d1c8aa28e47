#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// In milliseconds. The thread's processor time ignores other load on the machine; the clock counts waiting
/// too.
struct Time {
    double cpu = 0;
    double clock = 0;

    static Time now();
};

/// Adds up the time between its starts and stops.
class Stopwatch {
public:
    void start() { started_ = Time::now(); }
    void stop();
    void time(const std::function<void()>& work);
    /// The sum so far, which then starts anew.
    Time take();

private:
    Time started_;
    Time sum_;
};

/// The most that this process has had resident so far, and what it has now, in megabytes.
double peakResident();
double resident();
/// The megabytes allocated and not freed, which tell a leak from a heap full of holes.
double heapInUse();

/// A probe hands its samples to the main program through standard output.
void report(const std::string& name, double value);
[[noreturn]] void fail(const std::string& fault);

/// What probes have reported, by name.
class Samples {
public:
    /// Runs a program to its end and adds what it reports. Its failure ends this program too.
    void collect(std::vector<std::string> command);

    /// From 0 for the least to 1 for the most; not a number when there is no sample.
    double quantile(const std::string& name, double rank) const;
    double median(const std::string& name) const { return quantile(name, 0.5); }
    double most(const std::string& name) const { return quantile(name, 1); }
    /// The rest of each name that starts with `prefix`.
    std::vector<std::string> namesAfter(const std::string& prefix) const;

private:
    std::map<std::string, std::vector<double>> values_;
};

}  // namespace bench
