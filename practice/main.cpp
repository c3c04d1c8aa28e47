/*
 * Runs the practice server as its own process until SIGINT or SIGTERM arrives. After the options
 * are parsed, the signals are blocked, the server is built and started, and the configuration for
 * clients is written. main then waits in sigwait while the server works in the background, and
 * returning from main destroys the server.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "engine/core/json.h"
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "net/codec/packet.h"
#include "practice/server.h"

namespace {

constexpr int kFaultStatus = 2;

int fail(std::string_view fault) {
    fmt::print(stderr, "niuniu-practice: {}\n", fault);
    return kFaultStatus;
}

std::filesystem::path defaultDataDirectory() {
    const auto variable = [](const char* name) {
        return std::filesystem::path(getenv(name) ? getenv(name) : "");
    };
    // A relative XDG_DATA_HOME is ignored. With only HOME=/home/player set, the result is
    // /home/player/.local/share/niuniu/practice-server.
    const auto base = variable("XDG_DATA_HOME");
    return (base.is_absolute() ? base : variable("HOME") / ".local/share") / "niuniu/practice-server";
}

/// Holds the signals back for `sigwait`, also from the threads that start later.
sigset_t blockEndingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataDirectory = defaultDataDirectory();
    uint64_t seed = std::random_device()();
    std::string configFile;

    CLI::App app("The practice server on its own, so that several clients can share its tables.");
    app.add_option("--data-dir", dataDirectory, "Where the ledger is kept")->type_name("DIR");
    app.add_option("--seed", seed, "Seeds the cards and the computer players")->type_name("N");
    app.add_option("--write-config", configFile, "The file to write for niuniu --config")
        ->type_name("FILE")
        ->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports a request for help as a ParseError with exit code 0, for which app.exit
        // prints the help text; real errors end with status 2.
        return error.get_exit_code() == 0 ? app.exit(error) : fail(error.what());
    }

    // New threads inherit this mask, so it must be set before the server exists. An unblocked
    // signal would end the process without running destructors.
    const sigset_t endingSignals = blockEndingSignals();
    engine::useInstalledAssets();
    niu::payloadKeyTable = niu::config().payloadKeyTable;
    practice::Server server({dataDirectory, seed, niu::config()});
    if (server.fault()) return fail(*server.fault());
    server.runInBackground();
    if (!engine::writeFile(configFile, engine::json::write(server.clientConfig())))
        return fail(configFile + ": cannot be written");

    fmt::print("Ready. Start clients with: niuniu --config {}\n", configFile);
    // Output to a pipe is buffered, so without the flush a waiting script would not see the line.
    std::fflush(stdout);
    int received = 0;
    sigwait(&endingSignals, &received);
    return 0;
}
