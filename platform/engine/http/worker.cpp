/*
 * Drives libcurl transfers on one thread of its own. Callers queue transfers or change the limit
 * under the mutex and wake the loop, which starts what fits, lets libcurl work, hands results to
 * the transfers and sleeps when none has finished. `running_` is used by the loop's thread alone
 * and needs no lock.
 */
#include "engine/http/worker.h"

#include <climits>

namespace engine::http {

// The thread may enter `run()` at once, so `thread_` has to stay the last member: what the loop
// uses is then built before it.
Worker::Worker(size_t parallel) : parallel_(parallel), thread_([this] { run(); }) {}

void Worker::add(std::unique_ptr<Transfer> transfer) {
    const std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_.get());
}

void Worker::setParallel(size_t parallel) {
    const std::lock_guard lock(mutex_);
    parallel_ = parallel;
    curl_multi_wakeup(multi_.get());
}

void Worker::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        curl_multi_wakeup(multi_.get());
    }
    // Joined without the lock, since the loop takes it in `stopping()` to see the flag.
    if (thread_.joinable()) thread_.join();
}

void Worker::run() {
    while (!stopping()) {
        startWaiting();
        int active = 0;
        curl_multi_perform(multi_.get(), &active);
        // libcurl shortens the sleep to its own next deadline.
        if (!finishDone()) curl_multi_poll(multi_.get(), nullptr, 0, INT_MAX, nullptr);
    }
    for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_.get(), handle);
}

bool Worker::stopping() {
    const std::lock_guard lock(mutex_);
    return stopping_;
}

std::unique_ptr<Transfer> Worker::takeWaiting() {
    const std::lock_guard lock(mutex_);
    // After the limit drops from 4 to 2, nothing starts until just one is running.
    if (waiting_.empty() || running_.size() >= parallel_) return nullptr;
    auto transfer = std::move(waiting_.front());
    waiting_.pop_front();
    return transfer;
}

void Worker::startWaiting() {
    while (auto transfer = takeWaiting()) {
        CURL* handle = transfer->prepare();
        if (handle && curl_multi_add_handle(multi_.get(), handle) == CURLM_OK) {
            running_[handle] = std::move(transfer);
        } else {
            transfer->finish(handle ? CURLE_FAILED_INIT : CURLE_UNSUPPORTED_PROTOCOL);
        }
    }
}

bool Worker::finishDone() {
    bool any = false;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        // Copied first, as the message does not outlive the handle's removal.
        const CURLcode result = message->data.result;
        const auto done = running_.extract(message->easy_handle);
        curl_multi_remove_handle(multi_.get(), done.key());
        done.mapped()->finish(result);
        any = true;
    }
    return any;
}

}  // namespace engine::http
