#include "engine/http/transfer.h"

#include <cstdlib>

#include "engine/core/strings.h"

namespace engine::http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

/// Loopback, and whatever the user exempts: setting the option hides the environment's list from libcurl.
std::string hostsWithoutProxy() {
    const char* own = std::getenv("no_proxy");
    if (!own) own = std::getenv("NO_PROXY");
    const std::string exempt = own ? own : "";
    return exempt == "*" ? exempt : "localhost,127.0.0.0/8,::1," + exempt;
}

}  // namespace

Transfer::Transfer(Request request, std::function<void(Response)> deliver)
    : request_(std::move(request)), deliver_(std::move(deliver)) {}

CURL* Transfer::prepare() {
    if (isWebAddress(request_.url)) handle_.reset(curl_easy_init());
    CURL* curl = handle_.get();
    if (!curl) return nullptr;

    curl_easy_setopt(curl, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A name look-up that hangs must hold up neither a time-out nor the exit.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    // libcurl silently repeats a request whose reused connection dies, which could move coins twice.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request_.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request_.readTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    setBodyAndHeaders();
    return curl;
}

void Transfer::setBodyAndHeaders() {
    if (const auto& body = request_.body) {
        curl_easy_setopt(handle_.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(handle_.get(), CURLOPT_POSTFIELDS, body->data());
    }
    // Without this, a large post first waits a second for a "100 Continue" that many servers never send.
    headers_.reset(curl_slist_append(nullptr, "Expect:"));
    for (const std::string& line : request_.headers)
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    curl_easy_setopt(handle_.get(), CURLOPT_HTTPHEADER, headers_.get());
}

size_t Transfer::receive(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.response_.body.size() + count > self.request_.sizeLimit) return 0;
    self.response_.body.append(bytes, count);
    return count;
}

void Transfer::finish(CURLcode result) {
    long status = 0;
    if (handle_) curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        response_.error = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
        response_.body.clear();
    } else if (status / 100 != 2) {
        response_.error = formatted("HTTP status %d", status);
    }
    response_.ok = response_.error.empty();
    deliver_(std::move(response_));
}

}  // namespace engine::http
