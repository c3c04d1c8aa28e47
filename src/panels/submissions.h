#pragma once

#include <deque>
#include <optional>
#include <string>

#include "services/http_req.h"

namespace niu {

/// What a form has sent to one API method and not yet heard back about. A reply is applied to this, since
/// the player may have typed on in the meantime. Each goes out once the one before is answered, so that the
/// replies come in the order of the submissions, and after the requests of any other methods given.
template <class T>
class Submissions {
public:
    explicit Submissions(std::string method, Awaiting earlier = {})
        : method_(std::move(method)), earlier_(std::move(earlier)) {
        earlier_.methods.push_back(method_);
    }

    /// Sent by the form, whose answers come to it alone.
    template <class Form>
    void send(Form& form, Json::Value params, T submitted) {
        waiting_.push_back(std::move(submitted));
        form.callApi(earlier_, method_, std::move(params));
    }

    /// The submission that a reply or a failure settles; nothing when it answers some other request.
    std::optional<T> settle(const httpRspMsg& reply) {
        if (reply.tag != method_ || waiting_.empty()) return std::nullopt;
        T oldest = std::move(waiting_.front());
        waiting_.pop_front();
        return oldest;
    }

    bool allSettled() const { return waiting_.empty(); }

private:
    std::string method_;
    Awaiting earlier_;
    std::deque<T> waiting_;
};

}  // namespace niu
