#pragma once

#include <chrono>
#include <cstdint>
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
    /// What the caller calls the request, such as the method that it asks for; it is never sent.
    std::string name = {};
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

/// How posts go out. Side by side is the players' way. A simulated clock takes one of the others, in which
/// posts go out one at a time, so that the server that it steps meets them, and the main thread learns of
/// them, the same way in every run; as the clock waits for them between frames, they cost no game time.
enum class PostOrder {
    SideBySide,
    /// In the order of the calls, so that they complete in that order.
    InOrder,
    /// As a slow network might answer them: each goes out at the start of the next frame or up to
    /// `kLongestHold` frames later (or as many as the order is given), as the seed draws, and those that fall
    /// due together go out in a drawn order. The same seed and calls give the same order, so a run still
    /// repeats, and a caller that relies on the order of its posts fails.
    Shuffled,
};
inline constexpr int kLongestHold = 8;

/// What is held back is let go first, in its drawn order. `longestHold` is for a shuffled order.
void setPostOrder(PostOrder order, uint64_t seed = 1, int longestHold = kLongestHold);
/// With shuffled posts, a simulated clock calls this at the start of each frame, before it waits for its
/// errands: the posts that are due go out.
void nextFrame();
/// With shuffled posts, every post that is held back goes out now, in its drawn order.
void releaseHeldPosts();

/// From now on the answers to posts of that name (`Request::name`) are kept back until `letGoOfKeptAnswers`,
/// while the posts themselves go out as usual: a line that is slow for some requests only, whose server has
/// taken them. For tests on a simulated clock, which waits for no kept answer.
void keepAnswersTo(std::string name);
/// The kept answers complete, in the order they came, and no more are kept.
void letGoOfKeptAnswers();
/// The same for the answers to posts of that name alone; the others stay kept.
void letGoOfKeptAnswers(const std::string& name);

/// Downloads and decodes a picture off the main thread; it is null when either step fails.
void fetchImage(Request request, std::function<void(ImagePtr)> completion);

}  // namespace engine::http
