#pragma once

#include <json/value.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/config.h"
#include "practice/core/control.h"

namespace practice {

class World;

/// The stand-in for an operator's servers, on free loopback ports. It answers HTTP from the start; its
/// clock and game ports move with `step`, or by themselves after `runInBackground`. `niu::payloadKeyTable`
/// must be set first.
class Server {
public:
    struct Options {
        std::filesystem::path dataDirectory;
        uint64_t seed;
        const niu::Config& config;
        std::time_t startTime = std::time(nullptr);
    };

    explicit Server(const Options& options);
    ~Server();

    /// Why it could not start. A server with a fault is of no further use.
    const std::optional<std::string>& fault() const;

    /// Its addresses, for `Config::overlay`.
    Json::Value clientConfig() const;

    /// Moves the simulated clock on and answers all that has arrived.
    void step(double seconds);
    /// Follows the real clock on a thread of its own, until the server is destroyed.
    void runInBackground();

    /// Runs a verb for a test script; practice/README.md lists them.
    ControlResult control(const Words& words);
    /// Lets a test reach inside.
    void withWorld(const std::function<void(World&)>& job);

private:
    class Impl;

    std::unique_ptr<Impl> impl_;
};

}  // namespace practice
