/*
 * Turns the command line into the members of CommandLine by way of a CLI11 parser built anew for
 * each call. The options differ by program: the full-screen flag belongs to the game, the seed and
 * the script to the driver, so in the game the seed stays empty.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>

namespace niu {

std::optional<int> CommandLine::parse(Program program, int argc, char** argv) {
    const bool isGame = program == Program::Game;
    CLI::App app(isGame ? "A Niu-Niu card-and-casino game."
                        : "Plays the game without a window, from a script or standard input.",
                 isGame ? "niuniu" : "niuniu-drive");
    const auto readSize = [this](const std::string& text) {
        int width = 0, height = 0;
        char rest = 0;
        // Exactly two conversions must succeed. The trailing %c catches leftovers, so "1280x720p"
        // converts three and is refused; the limit of five characters a number keeps the values
        // well within an int.
        const bool valid = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2 &&
                           width >= 320 && height >= 180 && width <= 8192 && height <= 8192;
        // This is a ParseError too, so it ends in the second handler below like any other bad
        // option.
        if (!valid) throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, from 320x180 to 8192x8192");
        size = {width, height};
    };
    app.add_option("--config", configFile, "An operator's settings; without them, the practice server runs")
        ->type_name("FILE");
    app.add_option("--data-dir", dataDirectory, "Where settings and practice accounts are kept")
        ->type_name("DIR");
    app.add_option_function<std::string>("--size", readSize, "The window's size (1280x720)")
        ->type_name("WxH");
    if (isGame) {
        app.add_flag("--fullscreen", fullscreen, "Fill the screen");
    } else {
        app.add_option("--seed", seed, "Seeds the client, the practice server and the monkey (1)")
            ->type_name("N");
        app.add_option("script", script, "A command a line")->check(CLI::ExistingFile);
    }

    try {
        // Success derives from ParseError, so its handler must come first, or a request for help
        // would be reported as bad usage. app.exit prints the help and gives the status 0.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return kBadUsage;
    }
    return std::nullopt;
}

}  // namespace niu
