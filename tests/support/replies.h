#pragma once

#include <string>
#include <string_view>

#include "services/http_req.h"

namespace test {

/// The reply to the latest request of that method, as the client's HTTP layer would broadcast it, for tests
/// that play the API themselves. The data is JSON text.
inline niu::httpRspMsg replyToLatest(const std::string& method, std::string_view data, bool ok = true) {
    const niu::httpReq& client = *niu::httpReq::getInstance();
    niu::httpRspMsg reply = client.replyFor(client.latest(method), method);
    reply.ok = ok;
    if (ok) reply.data = engine::json::parseObject(data).value();
    return reply;
}

inline void answerLatest(const std::string& method, std::string_view data) {
    engine::post(niu::kHttpReply, replyToLatest(method, data));
}

}  // namespace test
