#pragma once

#include <httplib.h>

#include <thread>

namespace test {

/// A real HTTP server on a free loopback port. Add the routes, then start it.
class WebServer : public httplib::Server {
public:
    ~WebServer() override {
        stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    void start() {
        thread_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
        // The library builds its tables on first use, behind guards that the thread sanitizer cannot see.
        httplib::Client("127.0.0.1", port_).Post("/warm-up?a=b", "c=d", "application/x-www-form-urlencoded");
    }

private:
    const int port_ = bind_to_any_port("127.0.0.1");
    std::thread thread_;
};

}  // namespace test
