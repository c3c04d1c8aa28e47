#include "engine/http/http.h"

#include <SDL_thread.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <random>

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

/// The posts that a shuffled order holds back. They are no errands yet, so that a clock that waits for its
/// errands does not wait for them.
class Holding {
public:
    void setOrder(PostOrder order, uint64_t seed, int longestHold) {
        const std::lock_guard lock(mutex_);
        order_ = order;
        random_.seed(seed);
        longestHold_ = static_cast<uint64_t>(std::max(longestHold, 0));
    }
    /// Whether the post is held back, rather than to go out now.
    bool hold(Request& request, std::function<void(Response)>& deliver) {
        const std::lock_guard lock(mutex_);
        if (order_ != PostOrder::Shuffled) return false;
        // The earliest is the next frame.
        const uint64_t due = frame_ + 1 + random_() % (longestHold_ + 1);
        posts_.push_back({due, random_(), std::move(request), std::move(deliver)});
        return true;
    }
    /// Lets go of those that are due, or of all, in their drawn order.
    void release(Worker& worker, bool all) {
        std::vector<Post> due;
        {
            const std::lock_guard lock(mutex_);
            if (!all) ++frame_;
            const auto late = std::stable_partition(
                posts_.begin(), posts_.end(), [&](const Post& post) { return all || post.due <= frame_; });
            std::move(posts_.begin(), late, std::back_inserter(due));
            posts_.erase(posts_.begin(), late);
        }
        std::sort(due.begin(), due.end(), [](const Post& a, const Post& b) {
            return std::tie(a.due, a.rank) < std::tie(b.due, b.rank);
        });
        for (Post& post : due)
            worker.add(std::make_unique<Transfer>(std::move(post.request), std::move(post.deliver)));
    }

private:
    struct Post {
        uint64_t due;
        uint64_t rank;
        Request request;
        std::function<void(Response)> deliver;
    };

    std::mutex mutex_;
    PostOrder order_ = PostOrder::SideBySide;
    std::mt19937_64 random_;
    uint64_t frame_ = 0;
    uint64_t longestHold_ = kLongestHold;
    std::vector<Post> posts_;
};

/// The answers that a test keeps back.
class KeptAnswers {
public:
    void keep(std::string name) {
        const std::lock_guard lock(mutex_);
        names_.push_back(std::move(name));
    }
    /// Those of that name, or all when it is null.
    void letGo(const std::string* name) {
        std::vector<Answer> kept;
        {
            const std::lock_guard lock(mutex_);
            std::erase_if(names_, [&](const std::string& each) { return !name || each == *name; });
            const auto let =
                std::stable_partition(answers_.begin(), answers_.end(),
                                      [&](const Answer& answer) { return name && answer.name != *name; });
            std::move(let, answers_.end(), std::back_inserter(kept));
            answers_.erase(let, answers_.end());
        }
        for (auto& answer : kept) answer.deliver();
    }
    /// Makes the delivery of a post's answer wait, when the post is one of those whose answers are kept.
    void wrap(const Request& request, std::function<void(Response)>& deliver) {
        const std::lock_guard lock(mutex_);
        if (!kept(request.name)) return;
        deliver = [this, name = request.name, deliver = std::move(deliver)](Response response) mutable {
            std::unique_lock lock(mutex_);
            // Let go of meanwhile.
            if (!kept(name)) {
                lock.unlock();
                return deliver(std::move(response));
            }
            answers_.push_back(
                {name, [deliver = std::move(deliver), response = std::move(response)]() mutable {
                     deliver(std::move(response));
                 }});
        };
    }

private:
    struct Answer {
        std::string name;
        std::function<void()> deliver;
    };
    bool kept(const std::string& name) const {
        return std::find(names_.begin(), names_.end(), name) != names_.end();
    }

    std::mutex mutex_;
    std::vector<std::string> names_;
    std::vector<Answer> answers_;
};

/// `digest` runs on the worker. The completion is only moved there: what it holds belongs to the main thread.
template <class Digest, class Completion>
void start(Request request, Digest digest, Completion completion) {
    Worker& worker = request.body ? immortal<Workers>().posts : immortal<Workers>().downloads;
    std::function<void(Response)> deliver = [digest,
                                             completion = std::move(completion)](Response response) mutable {
        runOnMainThread(
            [result = digest(std::move(response)), call = std::move(completion)] { call(result); });
    };
    if (request.body) immortal<KeptAnswers>().wrap(request, deliver);
    if (request.body && immortal<Holding>().hold(request, deliver)) return;
    worker.add(std::make_unique<Transfer>(std::move(request), std::move(deliver)));
}

}  // namespace

void send(Request request, std::function<void(const Response&)> completion) {
    const auto whole = [](Response response) { return response; };
    start(std::move(request), whole, std::move(completion));
}

void setPostOrder(PostOrder order, uint64_t seed, int longestHold) {
    releaseHeldPosts();
    immortal<Holding>().setOrder(order, seed, longestHold);
    immortal<Workers>().posts.setParallel(order == PostOrder::SideBySide ? kParallelPosts : 1);
}

void nextFrame() {
    immortal<Holding>().release(immortal<Workers>().posts, false);
}

void releaseHeldPosts() {
    immortal<Holding>().release(immortal<Workers>().posts, true);
}

void keepAnswersTo(std::string name) {
    immortal<KeptAnswers>().keep(std::move(name));
}

void letGoOfKeptAnswers() {
    immortal<KeptAnswers>().letGo(nullptr);
}

void letGoOfKeptAnswers(const std::string& name) {
    immortal<KeptAnswers>().letGo(&name);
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
