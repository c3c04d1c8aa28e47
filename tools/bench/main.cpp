// niuniu-bench prints the game's speed and memory against their targets, as Markdown tables.
// niuniu-bench PROBE ARGUMENT runs one probe and prints its samples, which is also the way to profile it.
#include <cstdlib>

#include "engine/storage/files.h"
#include "tools/bench/probes.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kLaunches = 5;
constexpr const char* kTours = "100";

const std::map<std::string, void (*)(const std::string&)> kProbes = {
    {"sprites", movingSprites},     {"still", stillScene}, {"hundred", hundredTable},
    {"messages", framesToMessages}, {"launch", launch},    {"walk", walk},
    {"compare", compare},           {"tour", tour}};

std::string program(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

void probe(Samples& samples, const char* name, const std::string& argument = "") {
    samples.collect({program("niuniu-bench"), name, argument});
}

Samples probe(const char* name) {
    Samples samples;
    probe(samples, name);
    return samples;
}

/// A figure, in bold when it misses its target.
std::string cell(double value, int decimals, bool met) {
    if (std::isnan(value)) return "";
    return fmt::format("{0}{1:.{2}f}{0}", met ? "" : "**", value, decimals);
}

std::string atMost(double limit, double value, int decimals) {
    return cell(value, decimals, value <= limit);
}

void row(const std::string& what, const std::string& figure, const std::string& target) {
    fmt::print("| {} | {} | {} |\n", what, figure, target);
    std::fflush(stdout);
}

void printEngine() {
    const Samples sprites = probe("sprites");
    row("2,000 moving sprites, ms a frame before rasterising", atMost(0.5, sprites.median("frame"), 2),
        "0.5");
    row("2,000 moving sprites, draw calls", atMost(1, sprites.most("calls"), 0), "1");
    const Samples table = probe("hundred");
    row("Table with 2,000 chips, ms a frame before rasterising", atMost(1, table.median("frame"), 2), "1");
    row("Table with 2,000 chips, draw calls", atMost(150, table.most("calls"), 0), "150");
    row("Still scene, frames drawn", atMost(0, probe("still").most("drawn"), 0), "0");
    const double rate = probe("messages").most("rate");
    row("Messages of 100 bytes parsed a second", cell(rate, 0, rate >= 300'000), "300000 or more");
}

void printRealTime() {
    std::string folder = fs::temp_directory_path() / "niuniu-bench-XXXXXX";
    if (!mkdtemp(folder.data())) fail("cannot make a temporary folder");
    Samples().collect({program("niuniu-drive"), "--data-dir", folder,
                       NIUNIU_SOURCE_DIR "/tests/journeys/steps/guest.drive"});

    std::vector<double> launches;
    for (int i = 0; i < kLaunches; ++i) {
        Samples run;
        const double started = Time::now().clock;
        probe(run, "launch", folder);
        launches.push_back((run.most("arrived") - started) / 1000);
    }
    std::sort(launches.begin(), launches.end());
    row("Launch to lobby with a stored login, s", atMost(0.7, launches[kLaunches / 2], 2), "0.7");

    Samples still;
    still.collect({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", "bash",
                   NIUNIU_SOURCE_DIR "/tools/bench/still_screen.sh", program("niuniu"), folder});
    row("Still screen with the connection open, % of a core", atMost(1, still.most("share"), 2), "1");
    fs::remove_all(folder);
}

void printMemory(const Samples& played) {
    Samples empty;
    empty.collect({program("niuniu-empty-window")});
    row("Peak resident memory above an empty SDL window, MB",
        atMost(100, played.most("peak") - empty.most("resident"), 0), "100");
    row("Growth from the 10th to the 100th tour of all games, MB", atMost(5, played.most("growth"), 1), "5");
}

void printScenes(const Samples& played, const Samples& compared) {
    fmt::print(
        "\n| Scene | Frame before rasterising, 99th percentile, ms | Whole frame, ms | Against bare SDL "
        "| First entry, ms | Later entries, ms |\n|-|-|-|-|-|-|\n| Target | 1 | | 1.5 | 150 | 33 |\n");
    for (const std::string& scene : played.namesAfter("first/")) {
        // The usual time on the slowest road into the scene.
        double again = NAN;
        for (const std::string& from : played.namesAfter("again/" + scene + "/"))
            again = std::fmax(again, played.median("again/" + scene + "/" + from));
        fmt::print(
            "| {} | {} | {} | {} | {} | {} |\n", scene, atMost(1, played.quantile("frame/" + scene, 0.99), 2),
            cell(compared.median("whole/" + scene), 1, true), atMost(1.5, compared.most("ratio/" + scene), 2),
            atMost(150, played.most("first/" + scene), 0), atMost(33, again, 0));
    }
}

void printAll() {
    fmt::print("| Figure | Measured | Target |\n|-|-|-|\n");
    printEngine();
    printRealTime();

    Samples played, compared;
    for (const auto& script : fs::directory_iterator(NIUNIU_SOURCE_DIR "/tests/journeys/gallery/steps")) {
        probe(played, "walk", script.path());
        probe(compared, "compare", script.path());
    }
    probe(played, "tour", kTours);
    printMemory(played);
    printScenes(played, compared);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (argc == 1) {
        bench::printAll();
    } else if (argc == 3 && bench::kProbes.contains(argv[1])) {
        bench::kProbes.at(argv[1])(argv[2]);
    } else {
        bench::fail("usage: niuniu-bench [PROBE ARGUMENT]");
    }
}
