/*
 * Starts the client in an offscreen window with the practice server in the background, and runs
 * until the lobby shows its online count. What it reports is the moment of arrival, not a
 * duration.
 */
#include "client.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/window/window.h"
#include "practice/server.h"
#include "tools/bench/probes.h"
#include "tools/drive/target.h"

namespace bench {
namespace {

constexpr float kPatience = 20;

/// Ends the game when the lobby has its online count.
struct LobbyWatch : Timers {
    // The label shows "..." until the count is known, so finding the label is not enough: the
    // placeholder must be gone too. The time limit turns a launch that never gets there into a
    // failure instead of a hang.
    LobbyWatch() {
        scheduleOnce("give up", kPatience, [] { fail("the lobby was not reached"); });
        schedule("look", 0, [] {
            if (drive::findTarget("\"在线:\"") && !drive::findTarget("\"在线:...\"")) director().end();
        });
    }
};

}  // namespace

void launch(const std::string& dataFolder) {
    CommandLine options;
    options.dataDirectory = dataFolder;
    Client client;
    if (const auto fault = client.setUp(options)) fail(*fault);
    Window window({.title = "bench", .offscreen = true, .icon = "app_icon.png"});
    if (!window.fault().empty()) fail(window.fault());
    director().setView({"bench", window.size()});
    client.practiceServer()->runInBackground();
    audio::open();
    client.onLaunch();
    LobbyWatch watch;
    window.run(client);
    // A reading of the clock, from which launchTime subtracts the moment before it started this
    // process.
    report("arrived", Time::now().clock);
}

}  // namespace bench
