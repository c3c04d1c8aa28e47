/*
 * Runs the client frame by frame under the control of a script. Each call of frame moves the time
 * on, lets the practice server take its step if there is one, and ticks the director once; waits,
 * taps and drags are built on it. start comes before all of these, since it seeds the generator,
 * chooses the clock and launches the client. The clock and the order of posts are settings of the
 * whole process, which the destructor puts back.
 */
#include "tools/drive/driver.h"

#include "engine/core/main_thread.h"
#include "engine/core/wall_clock.h"
#include "engine/http/http.h"
#include "engine/scene/director.h"
#include "engine/window/window.h"
#include "practice/server.h"

namespace drive {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Simulated runs all start at one moment, a midday, so that they repeat and never meet a change of day.
constexpr std::time_t kSimulatedStart = 1'718'445'600;
constexpr int kDragFrames = 8;
// As a window does, the real clock tells the game no more than this of a frame that took longer.
constexpr double kLongestFrame = 0.5;
// The simulated clock stands still while the workers run, each of which ends in far less.
constexpr auto kLongestErrands = 90s;

}  // namespace

Driver::Driver() : client_(std::make_unique<niu::Client>()) {}

Driver::~Driver() {
    http::releaseHeldPosts();
    Errand::waitForAll(5s);
    client_.reset();
    // The function set in start reads this driver's elapsed_, so it must not outlive the driver.
    // It goes only after the client, which thus keeps one clock to its end.
    setWallClock({});
    http::setPostOrder(http::PostOrder::SideBySide);
    std::error_code ignored;
    // Only a folder that start made itself is removed, as one given in the options leaves this
    // path empty. A failure lands in the error code, because an exception from a destructor would
    // end the program.
    if (!temporaryDirectory_.empty()) std::filesystem::remove_all(temporaryDirectory_, ignored);
}

std::optional<std::string> Driver::start(niu::CommandLine options) {
    if (options.dataDirectory.empty()) {
        // mkdtemp replaces the Xs in place, so afterwards the pattern holds the real folder's
        // name.
        std::string pattern = std::filesystem::temp_directory_path() / "niuniu-drive-XXXXXX";
        if (!mkdtemp(pattern.data())) return "cannot make a temporary folder";
        options.dataDirectory = temporaryDirectory_ = pattern;
    }
    options.seed = options.seed.value_or(1);
    reseed(*options.seed);
    // The simulated clock has to be in place before setUp and onLaunch, or a time read there would
    // differ from run to run.
    if (options.configFile.empty()) {
        setWallClock([this] { return kSimulatedStart + static_cast<std::time_t>(elapsed_); });
        simulated_ = true;
        http::setPostOrder(http::PostOrder::InOrder);
    }

    host::DesktopHost::Options host;
    host.openUrl = [this](const std::string& url) { openedPages_.push_back(url); };
    // The function holds its own share of the picked file, so it stays valid apart from the
    // driver, and the lock allows the question to come from another thread.
    host.pickFile = [picked = pickedFile_] {
        const std::lock_guard lock(picked->mutex);
        return picked->path;
    };
    if (auto fault = client_->setUp(options, std::move(host))) return fault;

    director().setView({"niuniu-drive", options.size});
    metered([this] { client_->onLaunch(); });
    return std::nullopt;
}

void Driver::reseed(uint64_t seed) {
    random_.seed(seed_ = seed);
    // A shuffled order is given its seed when it is set, so it is set again here. Otherwise the
    // seed is just kept for a later shufflePosts.
    if (postsShuffled_) http::setPostOrder(http::PostOrder::Shuffled, seed, longestHold_);
}

bool Driver::shufflePosts(bool shuffled, int longestHold) {
    if (!simulated_) return false;
    postsShuffled_ = shuffled;
    longestHold_ = longestHold;
    http::setPostOrder(shuffled ? http::PostOrder::Shuffled : http::PostOrder::InOrder, seed_, longestHold);
    return true;
}

Window& Driver::window() {
    // The size comes from the director's view, which start sets, and is fixed when the window is
    // first asked for.
    if (!window_)
        window_ = std::make_unique<Window>(
            Window::Options{"niuniu-drive", director().view()->frameSize, false, true});
    return *window_;
}

void Driver::setPickedFile(std::filesystem::path file) {
    const std::lock_guard lock(pickedFile_->mutex);
    pickedFile_->path = std::move(file);
}

void Driver::metered(const std::function<void()>& work) {
    if (meter_) meter_->workStarts();
    work();
    if (meter_) meter_->workEnds();
}

void Driver::commandStarts() {
    lastFrame_ = std::chrono::steady_clock::now();
}

void Driver::frame() {
    float seconds = director().frameInterval();
    if (practice::Server* server = client_->practiceServer()) {
        // The workers are waited for before the server steps and the director ticks, so that a
        // simulated frame does not depend on how fast the threads run.
        elapsed_ += seconds;
        http::nextFrame();
        // A late worker does not stop the frame. The first such fault is kept, and
        // Interpreter::runLine turns it into a failed answer.
        if (!Errand::waitForAll(kLongestErrands) && !fault_)
            fault_ =
                fmt::format("a worker of the client had not finished after {} s", kLongestErrands.count());
        server->step(seconds);
    } else {
        // The game is told how long the frame took, which a busy machine makes longer than the interval.
        std::this_thread::sleep_until(lastFrame_ + std::chrono::duration<float>(seconds));
        const auto now = std::chrono::steady_clock::now();
        const double took = std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
        seconds = static_cast<float>(std::min(took, kLongestFrame));
    }
    // Neither the server's step nor the sleep above is on the meter, just the client's tick.
    metered([&] { director().tick(seconds); });
    if (meter_) meter_->frameEnds();
}

double Driver::now() const {
    if (simulated_) return elapsed_;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void Driver::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the time, so one that already holds succeeds without a frame,
    // even with 0 seconds, and one that the last frame fulfils still counts. On the simulated
    // clock with an interval of 0.25 s, a wait of 1 s runs four frames.
    for (const double end = now() + seconds; !condition(); frame()) {
        if (now() >= end) return false;
    }
    return true;
}

void Driver::tap(Vec2 point) {
    metered([&] {
        director().input().touchDown(point);
        director().input().touchUp(point);
    });
    frame();
}

void Driver::drag(Vec2 from, Vec2 to) {
    director().input().touchDown(from);
    // Counting from 1 makes the last move land on `to` itself before the touch is lifted: a drag
    // from x = 0 to x = 80 passes 10, 20 and so on up to 80, with a frame after each.
    for (int step = 1; step <= kDragFrames; ++step) {
        director().input().touchMove(from + (to - from) * (static_cast<float>(step) / kDragFrames));
        frame();
    }
    director().input().touchUp(to);
    frame();
}

}  // namespace drive
