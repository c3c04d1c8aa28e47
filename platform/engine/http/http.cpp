#include "engine/http/http.h"

#include <SDL_thread.h>

#include <cstdlib>

#include "engine/core/immortal.h"
#include "engine/http/worker.h"

namespace engine::http {
namespace {

// Enough for what a screen asks for at once, and a bound on the sockets that a burst of taps can open.
constexpr size_t kParallelPosts = 8;
constexpr size_t kParallelDownloads = 4;

struct Workers {
    Workers() {
        // Exit handlers run last to first, so the workers end before the TLS library is torn down.
        std::atexit([] {
            immortal<Workers>().posts.stop();
            immortal<Workers>().downloads.stop();
        });
    }

    CURLcode library = curl_global_init(CURL_GLOBAL_DEFAULT);
    Worker posts{kParallelPosts};
    Worker downloads{kParallelDownloads};
};

/// `digest` runs on the worker. The completion is only moved there: what it holds belongs to the main thread.
template <class Digest, class Completion>
void start(Request request, Digest digest, Completion completion) {
    Worker& worker = request.body ? immortal<Workers>().posts : immortal<Workers>().downloads;
    auto deliver = [digest, completion = std::move(completion)](Response response) mutable {
        runOnMainThread(
            [result = digest(std::move(response)), call = std::move(completion)] { call(result); });
    };
    worker.add(std::make_unique<Transfer>(std::move(request), std::move(deliver)));
}

}  // namespace

void send(Request request, std::function<void(const Response&)> completion) {
    const auto whole = [](Response response) { return response; };
    start(std::move(request), whole, std::move(completion));
}

void keepPostsInOrder(bool inOrder) {
    immortal<Workers>().posts.setParallel(inOrder ? 1 : kParallelPosts);
}

void fetchImage(Request request, std::function<void(ImagePtr)> completion) {
    const auto decode = [](const Response& response) {
        ImagePtr image = response.ok ? Image::decode(response.body) : nullptr;
        SDL_TLSCleanup();  // Frees the error text that a damaged picture leaves with this thread.
        return image;
    };
    start(std::move(request), decode, std::move(completion));
}

}  // namespace engine::http
