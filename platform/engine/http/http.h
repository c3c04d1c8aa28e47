#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/image.h"

// The HTTP client. It speaks http and https only, also after a redirect, and checks certificates. Completions
// run in a later frame on the main thread, never inside the call.
namespace engine::http {

struct Request {
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body = {};
    /// Whole header lines, as "Name: value".
    std::vector<std::string> headers = {};
    std::chrono::seconds connectTimeout{30};
    /// How long the server may stay silent.
    std::chrono::seconds readTimeout{60};
    /// A longer answer fails the request.
    size_t sizeLimit = 16 << 20;
};

struct Response {
    /// Whether a whole answer came, with a status from 200 to 299.
    bool ok = false;
    /// 0 when the server gave none.
    int status = 0;
    std::string body;
    std::string error;
};

/// Posts run side by side, a handful at once, and each completes when its own answer is in, so a slow server
/// holds up only its own requests. Downloads run beside them, a few at once.
void send(Request request, std::function<void(const Response&)> completion);

/// With true, posts go out one at a time, in the order of the calls, and so complete in that order; false
/// lets them run side by side again. A simulated clock asks for it, so that the server it steps meets them,
/// and the main thread learns of them, the same way each time; as it waits for them between frames, it costs
/// no game time.
void keepPostsInOrder(bool inOrder);

/// Downloads and decodes a picture off the main thread; it is null when either step fails.
void fetchImage(Request request, std::function<void(ImagePtr)> completion);

}  // namespace engine::http
