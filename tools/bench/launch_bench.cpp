#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/storage/files.h"

namespace {

namespace fs = std::filesystem;

/// Runs a script in a client process of its own, since a launch happens once in a process.
bool drive(const fs::path& folder, std::string_view script) {
    engine::writeFile(folder / "script", script);
    setenv("DRIVE", (fs::read_symlink("/proc/self/exe").parent_path() / "niuniu-drive").c_str(), 1);
    setenv("FOLDER", folder.c_str(), 1);
    // Without a graphics card, starting OpenGL would be most of what is measured.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    return std::system(R"("$DRIVE" --data-dir "$FOLDER" "$FOLDER/script" >/dev/null)") == 0;
}

/// A whole process with a stored login: launch, sign-in, lobby login, one drawn frame saved to a file, and
/// exit.
void launchToLobby(benchmark::State& state) {
    std::string folder = fs::temp_directory_path() / "niuniu-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return state.SkipWithError("cannot make a temporary folder");
    const std::string reachLobby = "expect \"在线:\"\ngone \"在线:...\"\n";
    const bool stored = drive(folder, "tap dan1_n.png\n" + reachLobby);
    for (auto _ : state) {
        if (!stored || !drive(folder, reachLobby + "shot $FOLDER/lobby.png\n")) {
            state.SkipWithError("the lobby was not reached");
            break;
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(launchToLobby)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
