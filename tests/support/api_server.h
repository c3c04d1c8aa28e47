#pragma once

#include <fmt/format.h>

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "tests/support/web_server.h"

namespace test {

/// An API server of the test's on every path. It answers each method with the data that the test gives for
/// it, and notes in order what it was sent ("Method for uid") and when it answered ("answered Method"). The
/// requests that the test holds are answered only once it lets go of them.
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
            if (isHeld(method, count)) heldBack_.wait();
            response.set_content(fmt::format(R"({{"flag":200, "data":{}}})", answers_(method, param, count)),
                                 "text/plain");
            note("answered " + method, {});
        });
        server_.start();
    }
    ~ApiServer() { letGoOfHeld(); }

    std::string url() const { return server_.url("/"); }

    /// Until `letGoOfHeld`: every request of the method, or only its first.
    void hold(const std::string& method) {
        const std::lock_guard lock(mutex_);
        held_.insert(method);
    }
    void holdFirst(const std::string& method) {
        const std::lock_guard lock(mutex_);
        heldFirst_.insert(method);
    }
    void letGoOfHeld() {
        if (!std::exchange(heldLetGo_, true)) letGo_.set_value();
    }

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
    size_t answered() {
        const std::lock_guard lock(mutex_);
        return log_.size() - requests_;
    }

private:
    bool isHeld(const std::string& method, int call) {
        const std::lock_guard lock(mutex_);
        return held_.contains(method) || (call == 1 && heldFirst_.contains(method));
    }
    int note(std::string entry, const std::string& method, const std::string& key = {}) {
        const std::lock_guard lock(mutex_);
        keys_.push_back(method.empty() ? entry : method + " " + key);
        log_.push_back(std::move(entry));
        if (method.empty()) return 0;
        ++requests_;
        return ++calls_[method];
    }

    Answers answers_;
    std::set<std::string> held_;
    std::set<std::string> heldFirst_;
    std::promise<void> letGo_;
    bool heldLetGo_ = false;
    std::shared_future<void> heldBack_ = letGo_.get_future();
    std::mutex mutex_;
    std::vector<std::string> log_;
    std::vector<std::string> keys_;
    size_t requests_ = 0;
    std::map<std::string, int> calls_;
    WebServer server_;
};

}  // namespace test
