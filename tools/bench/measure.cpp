/*
 * Times work, reads this process's memory figures, and carries samples from one process to
 * another. A probe prints each sample as a name and a number on standard output. The main program
 * runs the probe as a child whose output goes to a temporary file, then reads the pairs back and
 * keeps them by name for the quantiles.
 */
#include "tools/bench/measure.h"

#include <jemalloc/jemalloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace bench {
namespace {

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Skips word by word to the field, colon included, and reads the number behind it. The kernel
// counts in units of 1024 bytes, so 2000 gives 2.048 megabytes. When the field is absent the
// stream has already failed, and the result stays not a number.
double megabytesInStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) continue;
    double kibibytes = NAN;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

}  // namespace

Time Time::now() {
    return {millisecondsOn(CLOCK_THREAD_CPUTIME_ID), millisecondsOn(CLOCK_MONOTONIC)};
}

void Stopwatch::stop() {
    const Time now = Time::now();
    sum_.cpu += now.cpu - started_.cpu;
    sum_.clock += now.clock - started_.clock;
}

void Stopwatch::time(const std::function<void()>& work) {
    start();
    work();
    stop();
}

Time Stopwatch::take() {
    return std::exchange(sum_, {});
}

double peakResident() {
    return megabytesInStatus("VmHWM:");
}

double resident() {
    return megabytesInStatus("VmRSS:");
}

double heapInUse() {
    // The allocator's statistics are brought up to date by writing to its epoch.
    uint64_t epoch = 1;
    size_t length = sizeof epoch;
    size_t allocated = 0;
    mallctl("epoch", &epoch, &length, &epoch, length);
    // mallctl reads the length as well as writing it, so it has to match the next result.
    length = sizeof allocated;
    if (mallctl("stats.allocated", &allocated, &length, nullptr, 0) != 0)
        fail("the allocator keeps no statistics");
    return static_cast<double>(allocated) / 1e6;
}

void report(const std::string& name, double value) {
    fmt::print("{} {}\n", name, value);
}

void fail(const std::string& fault) {
    fmt::print(stderr, "niuniu-bench: {}\n", fault);
    std::_Exit(EXIT_FAILURE);
}

void Samples::collect(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These pointers lead into the strings of `command`, which must stay unchanged until the child
    // has been started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::unique_ptr<FILE, decltype(&fclose)> output(tmpfile(), fclose);
    if (!output) fail("cannot make a temporary file");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(output.get()), STDOUT_FILENO);
    pid_t child = 0;
    int status = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The status is first the spawn's error and then, once waitpid has overwritten it, the child's
    // own; zero at the end means a normal exit with code 0.
    if (status != 0 || waitpid(child, &status, 0) != child || status != 0)
        fail(fmt::format("{} failed", fmt::join(command, " ")));

    // The child wrote through a duplicate descriptor that shares its offset with this stream, so
    // without this the reading would begin at the end.
    rewind(output.get());
    char name[256];
    for (double value = 0; fscanf(output.get(), "%255s %lf", name, &value) == 2;)
        values_[name].push_back(value);
}

double Samples::quantile(const std::string& name, double rank) const {
    if (!values_.contains(name)) return NAN;
    std::vector<double> sorted = values_.at(name);
    std::sort(sorted.begin(), sorted.end());
    // Rounds the position up: with four samples the median is at 0.5 * 3 = 1.5, hence index 2. A
    // name in the map has at least one sample, because collect adds both together, so the
    // subtraction cannot wrap.
    return sorted[static_cast<size_t>(std::ceil(rank * static_cast<double>(sorted.size() - 1)))];
}

std::vector<std::string> Samples::namesAfter(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, values] : values_)
        if (name.starts_with(prefix)) names.push_back(name.substr(prefix.size()));
    return names;
}

}  // namespace bench
