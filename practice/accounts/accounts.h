#pragma once

#include "practice/accounts/daily_quota.h"
#include "practice/accounts/sms_outbox.h"
#include "practice/world.h"

namespace practice {

/// Accounts with a password: registering, signing in, binding a name or a phone, changing and recovering the
/// password.
class Accounts {
public:
    explicit Accounts(World& world);

private:
    /// The verification code that a player was sent last.
    struct Code {
        std::string phone;
        std::string digits;
        int64_t expires = 0;
        int triesLeft = 0;
    };

    ApiReply registerName(const ApiCall& call);
    ApiReply signInWithPassword(const ApiCall& call);
    ApiReply sendCode(const ApiCall& call);
    ApiReply bindGuest(const ApiCall& call);
    ApiReply bindPhone(const ApiCall& call);
    ApiReply changePassword(const ApiCall& call);
    ApiReply recoverPassword(const ApiCall& call);

    /// Whether the request names the phone and the code that its sender was sent. A code serves once.
    bool redeemCode(const ApiCall& call);

    World& world_;
    SmsOutbox outbox_;
    DailyQuota registrations_;
    DailyQuota codesSent_;
    DailyQuota recoveries_;
    std::map<int, Code> codes_;
};

}  // namespace practice
