#include "services/sign_ins.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "services/device_params.h"

namespace niu {
namespace {

/// While the host is asked for a QQ sign-in: the newest sign-in request of when it was asked.
std::optional<uint64_t> qqAskedAfter;

}  // namespace

uint64_t newestSignInRequest() {
    return std::max(newestLoginStoringRequest(), httpReq::getInstance()->latest(kRegistration));
}

uint64_t newestLoginStoringRequest() {
    const httpReq& client = *httpReq::getInstance();
    return std::max(client.latest(kGuestSignIn), client.latest(kAccountSignIn));
}

bool isOvertakenSignIn(const httpRspMsg& reply) {
    if (reply.tag != kGuestSignIn && reply.tag != kAccountSignIn) return false;
    const bool overtakenByQQ = qqAskedAfter && *qqAskedAfter >= reply.number;
    return reply.number != newestSignInRequest() || overtakenByQQ;
}

void noteQQSignInAsked() {
    qqAskedAfter = newestSignInRequest();
}

bool takeQQSignInAnswer() {
    const std::optional<uint64_t> asked = std::exchange(qqAskedAfter, std::nullopt);
    return asked && *asked == newestSignInRequest();
}

}  // namespace niu
