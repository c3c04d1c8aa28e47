/*
 * Sets the client up from the command line, opens the window and runs the game in it, giving an
 * exit status at the end. Options, client and window must succeed in that order, and a failure in
 * one of them returns at once.
 */
#include "client.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/window/window.h"
#include "practice/server.h"

namespace {

constexpr const char* kTitle = "斗牛";

int fail(const std::string& fault, int status) {
    fmt::print(stderr, "niuniu: {}\n", fault);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace niu;

    CommandLine options;
    if (const auto status = options.parse(CommandLine::Program::Game, argc, argv)) return *status;
    Client client;
    if (const auto fault = client.setUp(options)) return fail(*fault, CommandLine::kBadUsage);

    Window window(
        {.title = kTitle, .size = options.size, .fullscreen = options.fullscreen, .icon = "app_icon.png"});
    if (!window.fault().empty()) return fail(window.fault(), EXIT_FAILURE);
    director().setView({kTitle, window.size()});
    if (client.practiceServer()) client.practiceServer()->runInBackground();

    if (const auto fault = audio::open())
        fmt::print(stderr, "niuniu: the game runs without sound: {}\n", *fault);
    // A launch that returns false skips the loop but still closes the sound.
    if (client.onLaunch()) window.run(client);
    audio::close();
    // Asked again, as a fault may arise while the window runs.
    return window.fault().empty() ? EXIT_SUCCESS : fail(window.fault(), EXIT_FAILURE);
}
