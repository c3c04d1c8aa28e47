#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/prelude.h"

namespace niu {

/// The options of the game, and of the driver that plays it without a window.
struct CommandLine {
    enum class Program { Game, Driver };
    static constexpr int kBadUsage = 2;

    std::filesystem::path configFile;     ///< Empty for the built-in practice server.
    std::filesystem::path dataDirectory;  ///< Empty for the user's own.
    Size size{1280, 720};
    bool fullscreen = false;
    std::optional<uint64_t> seed;
    std::filesystem::path script;

    /// Gives an exit status when the program is not to go on: after the help, or a line that names the fault.
    std::optional<int> parse(Program program, int argc, char** argv);
};

}  // namespace niu
