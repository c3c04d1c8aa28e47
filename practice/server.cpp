/*
 * Runs a practice world behind one mutex: web requests, socket jobs, test verbs and the clock
 * thread enter it through Impl::locked, one at a time. Starting opens the ledger, the game ports
 * and the HTTP listener, then registers endpoints and modules; the first failure ends the start
 * and is kept in fault. Time moves either by step, in simulated seconds, or by a background thread
 * that follows the real clock and sleeps until the next timer is due.
 */
#include "practice/server.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "practice/io/http_listener.h"
#include "practice/io/sockets.h"
#include "practice/shop/pay_centre.h"
#include "practice/world.h"

namespace practice {
namespace {

using RealClock = std::chrono::steady_clock;

// Used when no timer is pending; a call to wake ends the sleep earlier.
constexpr double kLongestSleep = 60;

struct EndpointAddress {
    Endpoint endpoint;
    const char* setting;
    const char* path;
};
// addEndpoints serves each path and clientConfig publishes it under its setting, so the two cannot
// drift apart.
constexpr EndpointAddress kEndpoints[] = {
    {Endpoint::User, "userApiUrl", "/api.php"},
    {Endpoint::PayCenter, "payCenterApiUrl", "/paycenter/api.php"},
    {Endpoint::Exchange, "exchangeApiUrl", "/exchange/api.php"},
};

// A fault means failure: no value gives success with an empty text.
ControlResult resultOf(const std::optional<std::string>& fault) {
    return {!fault, fault.value_or("")};
}

}  // namespace

class Server::Impl {
public:
    explicit Impl(const Options& options)
        : world(options.dataDirectory, options.seed, options.config.apiSignString, options.startTime),
          sockets([this](const std::function<void()>& job) { locked(job); }),
          http([this](const WebRequest& request) {
              WebReply reply;
              visit([&] { reply = world.web.answer(request); });
              return reply;
          }) {
        // The listener is started before the endpoints and modules are registered. Holding the
        // lock meanwhile makes an early request wait in visit until everything is in place.
        locked([this] { fault = start(); });
    }

    // The order counts. Requests end first, while the world and the mutex still exist; stopping_
    // is set before the wake, so the thread sees it when it checks its loop; and the join comes
    // before any member is destroyed.
    ~Impl() {
        http.stop();
        stopping_ = true;
        sockets.wake();
        if (thread_.joinable()) thread_.join();
    }

    /// Runs a job alone in the world, with the clock brought up to date.
    void locked(const std::function<void()>& job) {
        // The mutex is not recursive, so a job must not call locked or visit again.
        const std::lock_guard lock(mutex_);
        if (caughtUpAt_) {
            const auto now = RealClock::now();
            // The exchange stores the new time and returns the old one, so no interval is counted
            // twice: last caught up at 10.0 and now 12.5, the clock advances 2.5 seconds. While
            // caughtUpAt_ is unset, only step moves it.
            world.clock.advance(
                std::chrono::duration<double>(now - *std::exchange(caughtUpAt_, now)).count());
        }
        job();
    }

    /// The same from another thread, whose job may set a timer that the sleeping one has to learn of.
    void visit(const std::function<void()>& job) {
        locked(job);
        // Comes after the lock is released, so the woken thread can enter at once and work out its
        // sleep anew.
        sockets.wake();
    }

    void runInBackground() {
        if (thread_.joinable()) return;
        // From here on the world follows the real clock. The value is still unset when locked
        // tests it, so the time before this call is not added.
        locked([this] { caughtUpAt_ = RealClock::now(); });
        thread_ = std::thread([this] {
            while (!stopping_) {
                double sleep = 0;
                // Only the length of the sleep is worked out under the lock; the wait itself is
                // outside it, or nobody else could enter the world.
                locked([&] { sleep = world.clock.secondsToNextCall().value_or(kLongestSleep); });
                sockets.wait(sleep);
            }
        });
    }

    // Declared before the sockets and the listener, so it is built before them and outlives them;
    // their callbacks use it.
    World world;
    Sockets sockets;
    HttpListener http;
    std::optional<std::string> fault;

private:
    std::optional<std::string> start() {
        namespace fs = std::filesystem;
        std::error_code error;
        // create_directories returns true only if it made something, so a directory that was
        // already there keeps its permissions.
        if (fs::create_directories(world.dataDirectory, error))
            fs::permissions(world.dataDirectory, fs::perms::owner_all, error);
        if (error) return fmt::format("{}: {}", world.dataDirectory.string(), error.message());
        if (auto problem = world.ledger.open(world.dataDirectory / "ledger.sqlite")) return problem;
        if (auto problem = listen()) return problem;
        if (auto problem = http.start()) return problem;

        // The port is known only once the listener has started, and the addresses in clientConfig
        // are built from it.
        world.web.setPort(http.port());
        addEndpoints();
        addNetworkVerbs();
        installModules(world);
        return std::nullopt;
    }

    std::optional<std::string> listen() {
        for (Port* port : world.ports())
            if (auto problem = sockets.listen(*port)) return problem;
        return std::nullopt;
    }

    void addEndpoints() {
        for (const EndpointAddress& address : kEndpoints) {
            // Keeping a reference to the table entry is fine because kEndpoints has static
            // lifetime.
            world.web.add(address.path, [this, &address](const WebRequest& request) {
                return WebReply{"application/json", world.api.answer(address.endpoint, request.field("api"),
                                                                     request.field("icon"))};
            });
        }
    }

    void addNetworkVerbs() {
        world.control.add("cut", [this](const Arguments&) {
            sockets.dropConnections();
            return ControlResult{};
        });
        world.control.add("down", [this](const Arguments&) {
            // Listening stops first, so that a client whose connection is dropped cannot connect
            // again in between. The verb "cut" leaves the ports open for just that.
            sockets.stopListening();
            sockets.dropConnections();
            return ControlResult{};
        });
        world.control.add("up", [this](const Arguments&) { return resultOf(listen()); });
    }

    std::mutex mutex_;
    std::optional<RealClock::time_point> caughtUpAt_;  ///< Unset while the clock is simulated.
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

Server::Server(const Options& options) : impl_(std::make_unique<Impl>(options)) {}

Server::~Server() = default;

const std::optional<std::string>& Server::fault() const {
    return impl_->fault;
}

Json::Value Server::clientConfig() const {
    const Web& web = impl_->world.web;
    Json::Value config = json::object(
        {{"webPageHost", web.url("/pages/")}, {"payPageHost", web.url("/pay")}, {"reportHost", kLoopback}});
    config["practiceTillUrl"] = web.url(PayCentre::kTillPath);
    for (const EndpointAddress& address : kEndpoints) config[address.setting] = web.url(address.path);
    return config;
}

// The poll is outside the lock because socket jobs take it themselves.
void Server::step(double seconds) {
    impl_->locked([&] { impl_->world.clock.advance(seconds); });
    impl_->sockets.poll();
}

void Server::runInBackground() {
    impl_->runInBackground();
}

ControlResult Server::control(const Words& words) {
    // These two stay outside the lock: stopping waits for requests that need it.
    if (words == Words{"api-up"}) return resultOf(impl_->http.start());
    if (words == Words{"api-down"}) {
        impl_->http.stop();
        return {};
    }
    ControlResult outcome;
    withWorld([&](World& world) { outcome = world.control.run(words); });
    return outcome;
}

void Server::withWorld(const std::function<void(World&)>& job) {
    impl_->visit([&] { job(impl_->world); });
}

}  // namespace practice
