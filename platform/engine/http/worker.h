#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/http/transfer.h"

namespace engine::http {

/// A thread that starts transfers in the order of their arrival, a limited number at once, and sleeps when
/// there are none.
class Worker {
public:
    explicit Worker(size_t parallel);
    ~Worker() { stop(); }

    void add(std::unique_ptr<Transfer> transfer);
    /// Those under way go on; the next start when fewer are left.
    void setParallel(size_t parallel);
    /// Ends the thread at once. Unfinished transfers never complete.
    void stop();

private:
    void run();
    bool stopping();
    std::unique_ptr<Transfer> takeWaiting();
    void startWaiting();
    bool finishDone();

    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> running_;  // The thread's own.

    std::mutex mutex_;
    size_t parallel_;
    std::deque<std::unique_ptr<Transfer>> waiting_;
    bool stopping_ = false;

    std::thread thread_;
};

}  // namespace engine::http
