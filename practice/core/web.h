#pragma once

#include <functional>
#include <map>
#include <string>

namespace practice {

struct WebRequest {
    std::string path;
    std::map<std::string, std::string> fields;  ///< From the query, the form and the multipart body.

    /// Empty when it is missing.
    std::string field(const std::string& name) const;
};

struct WebReply {
    static constexpr int kNotFound = 404;

    std::string type;
    std::string body;
    int status = 200;

    static WebReply notFound() { return {"text/plain", "not found", kNotFound}; }
};

/// What the server answers over HTTP, by path.
class Web {
public:
    using Handler = std::function<WebReply(const WebRequest&)>;

    /// A path that ends in a slash also takes the names directly below it.
    void add(const std::string& path, Handler handler) { handlers_[path] = std::move(handler); }
    WebReply answer(const WebRequest& request) const;

    /// The address under which clients reach a path.
    std::string url(std::string_view path) const;
    void setPort(int port) { port_ = port; }

private:
    std::map<std::string, Handler> handlers_;
    int port_ = 0;
};

/// The only address that the server listens on.
inline constexpr char kLoopback[] = "127.0.0.1";

}  // namespace practice
