#pragma once

#include <fmt/format.h>

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "tests/support/web_server.h"

namespace test {

/// An API server of the test's on every path. It answers each method with the data that the test gives for
/// it, and notes in order what it was sent ("Method for uid") and when it answered ("answered Method"). The
/// requests that the test holds are answered only once it lets go of them. An answer that it has noted may
/// still be on its way: a test that waits for one waits until the client has taken it (`test::ApiStage`).
class ApiServer {
public:
    /// The "data" of the reply to a method's n-th request, counted from 1, as JSON; the parameters are those
    /// of the request.
    using Answers = std::function<std::string(const std::string& method, const Json::Value& param, int call)>;

    explicit ApiServer(Answers answers) : answers_(std::move(answers)) {
        server_.Post("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const Json::Value call =
                engine::json::parseObject(request.get_param_value("api")).value_or(Json::Value());
            const Json::Value param = engine::json::member(call, "param");
            const std::string method = engine::json::getString(param, "method");
            if (method.empty()) return;  // Such as the web server's own warm-up.
            const int count = note(fmt::format("{} for {}", method, engine::json::getInt(call, "mid")),
                                   method, engine::json::getString(call, "mtkey"));
            const auto held = heldBy(method, count);
            if (held && !held->taken) held->released.wait();
            const std::string data = answers_(method, param, count);
            if (held && held->taken) held->released.wait();
            const Outcome outcome = outcomeOf(method);
            if (outcome.status != 0) {
                response.status = outcome.status;
            } else if (outcome.flag != 0) {
                response.set_content(fmt::format(R"({{"flag":{}}})", outcome.flag), "text/plain");
            } else {
                response.set_content(fmt::format(R"({{"flag":200, "data":{}}})", data), "text/plain");
            }
            note("answered " + method, {});
        });
        server_.start();
    }
    ~ApiServer() { letGoOfHeld(); }

    std::string url() const { return server_.url("/"); }

    /// Until `letGoOf` that method or `letGoOfHeld`: every request of the method, or only its first.
    void hold(const std::string& method) { addHold(method, false); }
    void holdFirst(const std::string& method) { addHold(method, true); }
    /// The same, but the server takes the first request of that method at once and holds only its answer, as
    /// a slow line brings it late.
    void holdFirstAnswer(const std::string& method) { addHold(method, true, true); }
    /// Answers what is held of one method, so that a test chooses which of two held answers comes first.
    void letGoOf(const std::string& method) {
        const std::lock_guard lock(mutex_);
        if (const auto found = holds_.find(method); found != holds_.end()) found->second.letGo();
    }
    void letGoOfHeld() {
        const std::lock_guard lock(mutex_);
        allLetGo_ = true;
        for (auto& [method, hold] : holds_) hold.letGo();
    }

    /// From now on the requests of that method are refused by the API with that flag, or fail with that HTTP
    /// status and no answer, as when they do not get through; `answerWithData` goes back to the data.
    void refuseWithFlag(const std::string& method, int flag) { setOutcome(method, {.flag = flag}); }
    void failWithStatus(const std::string& method, int status) { setOutcome(method, {.status = status}); }
    void answerWithData(const std::string& method) { setOutcome(method, {}); }

    std::vector<std::string> log() {
        const std::lock_guard lock(mutex_);
        return log_;
    }
    /// What it was sent, in order.
    std::vector<std::string> requests() {
        std::vector<std::string> sent = log();
        std::erase_if(sent, [](const std::string& entry) { return entry.starts_with("answered "); });
        return sent;
    }
    /// The log with the sign-in key that each request carried: "Method key", or "answered Method".
    std::vector<std::string> keys() {
        const std::lock_guard lock(mutex_);
        return keys_;
    }

private:
    struct Hold {
        bool firstOnly = false;
        bool taken = false;  // The request is taken before the answer is held.
        bool letGoOf = false;
        std::promise<void> promise;
        std::shared_future<void> released = promise.get_future().share();

        void letGo() {
            if (!std::exchange(letGoOf, true)) promise.set_value();
        }
    };

    struct Outcome {
        int flag = 0;
        int status = 0;
    };
    void setOutcome(const std::string& method, Outcome outcome) {
        const std::lock_guard lock(mutex_);
        outcomes_[method] = outcome;
    }
    Outcome outcomeOf(const std::string& method) {
        const std::lock_guard lock(mutex_);
        const auto found = outcomes_.find(method);
        return found == outcomes_.end() ? Outcome{} : found->second;
    }

    void addHold(const std::string& method, bool firstOnly, bool taken = false) {
        const std::lock_guard lock(mutex_);
        if (allLetGo_) return;
        const auto [hold, added] = holds_.try_emplace(method);
        // Holding every request outweighs holding only the first.
        hold->second.firstOnly = (added || hold->second.firstOnly) && firstOnly;
        hold->second.taken = taken;
    }
    struct Held {
        std::shared_future<void> released;
        bool taken;
    };
    /// What the answer to that request waits for, if anything.
    std::optional<Held> heldBy(const std::string& method, int call) {
        const std::lock_guard lock(mutex_);
        const auto found = holds_.find(method);
        if (found == holds_.end() || (found->second.firstOnly && call != 1)) return std::nullopt;
        return Held{found->second.released, found->second.taken};
    }
    int note(std::string entry, const std::string& method, const std::string& key = {}) {
        const std::lock_guard lock(mutex_);
        keys_.push_back(method.empty() ? entry : method + " " + key);
        log_.push_back(std::move(entry));
        if (method.empty()) return 0;
        return ++calls_[method];
    }

    Answers answers_;
    std::map<std::string, Hold, std::less<>> holds_;
    std::map<std::string, Outcome, std::less<>> outcomes_;
    bool allLetGo_ = false;
    std::mutex mutex_;
    std::vector<std::string> log_;
    std::vector<std::string> keys_;
    std::map<std::string, int> calls_;
    WebServer server_;
};

}  // namespace test
