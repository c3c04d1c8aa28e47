// niuniu-bench measures the game's speed and memory: each benchmark's counters are its figures, and its label
// their target. niuniu-bench PROBE ARGUMENT runs one probe and prints its samples, which is the way to
// profile it.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/storage/files.h"
#include "tools/bench/probes.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Counters = benchmark::UserCounters;

// Odd, so that the middle of the sorted times is a real sample: index 2 of 5.
constexpr int kLaunches = 5;
// Text, because it is passed on as a command-line argument.
constexpr const char* kTours = "100";

// The names are those accepted on the command line, and probe passes the same ones to a new copy
// of this program.
const std::map<std::string, void (*)(const std::string&)> kProbes = {
    {"sprites", movingSprites},     {"still", stillScene}, {"hundred", hundredTable},
    {"messages", framesToMessages}, {"launch", launch},    {"walk", walk},
    {"compare", compare},           {"tour", tour}};

// Finds a program next to the running one, so the working directory does not matter.
std::string program(const char* name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

// Runs the probe in a process of its own, so that memory and state left by one cannot colour the
// next. The argument is passed even when it is empty, because main takes its probe path at exactly
// three arguments.
Samples probe(const char* name, const std::string& argument = "") {
    Samples samples;
    samples.collect({program("niuniu-bench"), name, argument});
    return samples;
}

// Starts one process for each script and gathers all their samples together.
Samples probeGallery(const char* name) {
    Samples samples;
    for (const auto& script : fs::directory_iterator(NIUNIU_SOURCE_DIR "/tests/journeys/gallery/steps"))
        samples.collect({program("niuniu-bench"), name, script.path()});
    return samples;
}

/// The walks through the gallery and the tours, which take minutes and so are shared by several benchmarks.
const Samples& played() {
    // Filled on the first call and kept until the program ends, so a run that selects none of the
    // benchmarks that need it does not wait for it.
    static const Samples samples = [] {
        Samples all = probeGallery("walk");
        all.collect({program("niuniu-bench"), "tour", kTours});
        return all;
    }();
    return samples;
}

/// A temporary data folder that holds a stored login.
struct SignedInFolder {
    // mkdtemp replaces the six X's in place, so path holds the real name afterwards.
    std::string path = fs::temp_directory_path() / "niuniu-bench-XXXXXX";

    SignedInFolder() {
        if (!mkdtemp(path.data())) fail("cannot make a temporary folder");
        // Plays the guest script with this data folder, which leaves the login behind for the
        // programs started later.
        Samples().collect({program("niuniu-drive"), "--data-dir", path,
                           NIUNIU_SOURCE_DIR "/tests/journeys/steps/guest.drive"});
    }
    ~SignedInFolder() { fs::remove_all(path); }
};

// The median keeps a few slow frames from moving the time, while calls and quads take the largest
// value reported.
Counters frames(const char* name) {
    const Samples samples = probe(name);
    return {
        {"ms", samples.median("frame")}, {"calls", samples.most("calls")}, {"quads", samples.most("quads")}};
}

// The start is read here and the arrival in the launched process, so the figure includes starting
// the process itself. Both are clock readings in milliseconds: 5000 and 5650 give 0.65 s. All
// launches share one folder, and the median is reported.
Counters launchTime() {
    const SignedInFolder folder;
    std::vector<double> seconds;
    for (int i = 0; i < kLaunches; ++i) {
        const double started = Time::now().clock;
        seconds.push_back((probe("launch", folder.path).most("arrived") - started) / 1000);
    }
    std::sort(seconds.begin(), seconds.end());
    return {{"s", seconds[kLaunches / 2]}};
}

Counters stillScreen() {
    const SignedInFolder folder;
    Samples still;
    still.collect({"xvfb-run", "-a", "-s", "-screen 0 1280x720x24", "bash",
                   NIUNIU_SOURCE_DIR "/tools/bench/still_screen.sh", program("niuniu"), folder.path});
    return {{"percent", still.most("share")}};
}

// Subtracts two baselines from the same peak: a window that has shown nothing, and one that has
// drawn a single textured quad. With a peak of 180, an empty window at 60 and one quad at 95, the
// counters read 120 and 85.
Counters peakMemory() {
    Samples empty;
    empty.collect({program("niuniu-empty-window")});
    const double peak = played().most("peak");
    return {{"MB", peak - empty.most("empty")}, {"above_one_quad_MB", peak - empty.most("oneQuad")}};
}

/// A counter for each scene: that quantile of its samples under `prefix`.
Counters byScene(const Samples& samples, const std::string& prefix, double rank) {
    // namesAfter gives the part of each name behind the prefix, so the prefix is put back to look
    // up the samples. A rank of 0.5 is the median and 1 the largest.
    Counters counters;
    for (const std::string& scene : samples.namesAfter(prefix))
        counters[scene] = samples.quantile(prefix + scene, rank);
    return counters;
}

/// The usual time on the slowest road into each scene.
Counters laterEntries(const std::string& prefix) {
    Counters counters;
    for (const auto& [road, time] : byScene(played(), prefix, 0.5)) {
        // The scene is the text before the slash, or the whole name if there is none. A new
        // counter starts at zero, so medians of 12 and 20 for two roads into one scene leave 20.
        double& slowest = counters[road.substr(0, road.find('/'))].value;
        slowest = std::max(slowest, time.value);
    }
    return counters;
}

// A plain function pointer, so the lambdas in the table below cannot capture anything.
struct Figure {
    const char* name;
    const char* target;
    Counters (*measure)();
};

// The targets are text for the reader. Nothing compares them with the counters, so a missed target
// does not make the run fail, and a changed one has to be edited here by hand.
const Figure kFigures[] = {
    {"engine/2000_sprites", "at most 0.5 ms before rasterising, 1 draw call",
     [] { return frames("sprites"); }},
    {"engine/2000_chips", "at most 1 ms before rasterising, 150 draw calls",
     [] { return frames("hundred"); }},
    {"engine/still_scene", "no frame drawn",
     [] {
         return Counters{{"frames", probe("still").most("drawn")}};
     }},
    {"net/messages", "at least 300k of 100 bytes a second",
     [] {
         return Counters{{"rate", probe("messages").most("rate")}};
     }},
    {"game/launch", "at most 0.7 s to the lobby", launchTime},
    {"game/still_screen", "at most 1% of a core", stillScreen},
    {"memory/peak", "at most 100 MB above an empty window", peakMemory},
    {"memory/growth", "at most 5 MB from tour 10 to tour 100",
     [] {
         return Counters{{"MB", played().most("growth")}, {"heap_in_use_MB", played().most("heapGrowth")}};
     }},
    {"scenes/frame", "at most 1 ms before rasterising at the 99th percentile",
     [] { return byScene(played(), "frame/", 0.99); }},
    {"scenes/first_entry", "at most 150 ms", [] { return byScene(played(), "first/", 1); }},
    {"scenes/later_entries", "at most 33 ms", [] { return laterEntries("again/"); }},
    {"scenes/first_entry_by_clock", "none: the same changes by the clock",
     [] { return byScene(played(), "firstByClock/", 1); }},
    {"scenes/later_entries_by_clock", "none: the same changes by the clock",
     [] { return laterEntries("againByClock/"); }},
    {"scenes/against_bare_sdl", "at most 1.5 times",
     [] { return byScene(probeGallery("compare"), "ratio/", 1); }},
};

/// The time column is only how long the probes took.
void run(benchmark::State& state, const Figure& figure) {
    while (state.KeepRunning()) state.counters = figure.measure();
    state.SetLabel(fmt::format("target: {}", figure.target));
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    // Set before anything starts, so that the probes run as child processes inherit it and need no
    // sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Checked before the benchmark library sees the arguments, as it would reject a probe's name.
    // Two ordinary flags also make three arguments, but the first is not a probe's name and so
    // falls through.
    if (argc == 3 && bench::kProbes.contains(argv[1])) {
        bench::kProbes.at(argv[1])(argv[2]);
        return EXIT_SUCCESS;
    }

    // One iteration each: left to itself, the library would repeat a measurement to fill its
    // minimum time.
    for (const bench::Figure& figure : bench::kFigures)
        benchmark::RegisterBenchmark(figure.name, bench::run, figure)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    // Initialize takes its own flags out of argv, so whatever is left over is a mistake and ends
    // the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
