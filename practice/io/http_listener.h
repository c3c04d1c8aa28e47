#pragma once

#include <memory>
#include <optional>
#include <thread>

#include "practice/core/web.h"

namespace httplib {
class Server;
}

namespace practice {

/// The HTTP side. It calls its handler on threads of its own, and `stop` waits for them.
class HttpListener {
public:
    explicit HttpListener(Web::Handler handler);
    ~HttpListener();

    /// Listens on a free port the first time and on the same one later. The result is the fault, if any.
    [[nodiscard]] std::optional<std::string> start();
    void stop();
    int port() const { return port_; }

private:
    Web::Handler handler_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace practice
