#include "practice/io/http_listener.h"

#include <fmt/format.h>
#include <httplib.h>

namespace practice {
namespace {

constexpr size_t kWorkers = 4;
constexpr size_t kLargestBody = 8 << 20;
constexpr time_t kPatienceSeconds = 2;

WebRequest translated(const httplib::Request& request) {
    WebRequest result{request.path, {request.params.begin(), request.params.end()}};
    for (const auto& [name, part] : request.files) result.fields[name] = part.content;
    return result;
}

void configure(httplib::Server& server, const Web::Handler& handler) {
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kLargestBody);
    // A connection that is kept open holds a worker, and holds up `stop`.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(kPatienceSeconds);
    server.set_read_timeout(kPatienceSeconds);

    const auto answer = [&handler](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = handler(translated(request));
        response.status = reply.status;
        response.set_content(reply.body, reply.type);
    };
    // The matcher recurses once a character, so the length is bounded.
    constexpr char kAnyPath[] = "/.{0,200}";
    server.Get(kAnyPath, answer).Post(kAnyPath, answer);
}

}  // namespace

HttpListener::HttpListener(Web::Handler handler) : handler_(std::move(handler)) {}

HttpListener::~HttpListener() {
    stop();
}

std::optional<std::string> HttpListener::start() {
    if (server_) return std::nullopt;
    auto server = std::make_unique<httplib::Server>();
    configure(*server, handler_);

    // The library's own options would let a second server share the port.
    const auto listening = std::make_shared<int>(-1);
    server->set_socket_options([listening](int descriptor) {
        const int on = 1;
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = descriptor;
    });
    if (port_ == 0 ? (port_ = std::max(server->bind_to_any_port(kLoopback), 0)) == 0
                   : !server->bind_to_port(kLoopback, port_))
        return fmt::format("cannot listen for HTTP on port {}", port_);
    // Its queue of five is too short for a table full of pictures, and an overflow costs a second.
    listen(*listening, SOMAXCONN);

    server_ = std::move(server);
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before this point would be lost.
    while (!server_->is_running()) std::this_thread::yield();
    return std::nullopt;
}

void HttpListener::stop() {
    if (!server_) return;
    server_->stop();
    thread_.join();
    server_.reset();
}

}  // namespace practice
