#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/core/main_thread.h"
#include "engine/http/http.h"

namespace engine::http {

/// One request on its way, as a libcurl handle and what the handle points to. It is an errand while it lives.
class Transfer {
public:
    Transfer(Request request, std::function<void(Response)> deliver);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Builds the handle; null when the address is no web address.
    CURL* prepare();
    void finish(CURLcode result);

private:
    static size_t receive(char* bytes, size_t, size_t count, void* transfer);
    void setBodyAndHeaders();

    Errand errand_;
    Request request_;
    Response response_;
    std::function<void(Response)> deliver_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{nullptr, curl_easy_cleanup};
};

}  // namespace engine::http
