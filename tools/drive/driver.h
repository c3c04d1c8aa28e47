#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <random>

#include "client.h"
#include "engine/http/http.h"
#include "tools/drive/traffic.h"

namespace engine {
class Window;
}

namespace drive {

/// Hears where the client's own work starts and ends, as against the server's and the script's.
class Meter {
public:
    virtual void workStarts() = 0;
    virtual void workEnds() = 0;
    virtual void frameEnds() = 0;
    /// Called in place of taking a screenshot.
    virtual void shot() = 0;

protected:
    ~Meter() = default;
};

/// The real client without a window, with hands and a clock. With the built-in practice server both run in
/// step on a simulated clock; against other servers the clock is real. Time passes only inside its calls.
class Driver {
public:
    Driver();
    ~Driver();

    /// Without a data folder in the options it uses a temporary one. The result is the fault, if any.
    std::optional<std::string> start(niu::CommandLine options);

    niu::Client& client() { return *client_; }
    Traffic& traffic() { return traffic_; }
    /// Also the order of posts, when they are shuffled.
    void reseed(uint64_t seed);
    /// On the simulated clock, answers the posts in an order drawn from the seed rather than as they were
    /// made, each up to that many frames late; false when the clock is real.
    bool shufflePosts(bool shuffled, int longestHold);
    /// A seeded number from 0 to count - 1.
    size_t below(size_t count) { return random_() % count; }
    /// The offscreen window, opened on first use.
    engine::Window& window();

    Meter* meter() const { return meter_; }
    void setMeter(Meter* meter) { meter_ = meter; }
    /// Runs something of the client's, such as handing it an event, on the meter if there is one.
    void metered(const std::function<void()>& work);

    /// On the real clock, time passes only inside commands: the next frame counts from now.
    void commandStarts();
    void frame();
    /// Seconds since the start, on the simulated clock or the real one.
    double now() const;
    void wait(double seconds);
    /// Runs frames until the condition holds; false when the seconds run out first.
    bool waitUntil(const std::function<bool()>& condition, double seconds);
    /// What went wrong between commands, such as a worker that never finished.
    const std::optional<std::string>& fault() const { return fault_; }

    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);

    /// The addresses that the client has handed to the browser.
    const std::vector<std::string>& openedPages() const { return openedPages_; }
    /// What the file chooser answers from now on.
    void setPickedFile(std::filesystem::path file);

private:
    struct PickedFile {
        std::mutex mutex;
        std::optional<std::filesystem::path> path;
    };

    std::filesystem::path temporaryDirectory_;
    std::unique_ptr<niu::Client> client_;
    std::unique_ptr<engine::Window> window_;
    Traffic traffic_;
    std::mt19937_64 random_;
    uint64_t seed_ = 1;
    bool simulated_ = false;
    bool postsShuffled_ = false;
    int longestHold_ = engine::http::kLongestHold;
    std::vector<std::string> openedPages_;
    std::shared_ptr<PickedFile> pickedFile_ = std::make_shared<PickedFile>();
    Meter* meter_ = nullptr;
    double elapsed_ = 0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now(), lastFrame_ = started_;
    std::optional<std::string> fault_;
};

}  // namespace drive
