/*
 * Holds the lookups behind the HTTP side: request fields, handlers by path, and client addresses.
 */
#include "practice/core/web.h"

#include <fmt/format.h>

namespace practice {

std::string WebRequest::field(const std::string& name) const {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

WebReply Web::answer(const WebRequest& request) const {
    auto handler = handlers_.find(request.path);
    // The fallback keeps the path up to its last slash, so /pictures/a.png is tried as /pictures/.
    if (handler == handlers_.end())
        handler = handlers_.find(request.path.substr(0, request.path.rfind('/') + 1));
    return handler == handlers_.end() ? WebReply::notFound() : handler->second(request);
}

std::string Web::url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", kLoopback, port_, path);
}

}  // namespace practice
