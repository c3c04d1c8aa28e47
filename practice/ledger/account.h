#pragma once

#include <cstdint>
#include <string>

namespace practice {

enum Sex { kMale = 1, kFemale = 2 };

/// One row of the ledger, as it stood when it was read. No number in it is ever negative.
struct Account {
    int uid = 0;
    std::string nickname;
    int sex = kMale;
    std::string picture;  ///< A path on this server, whose port changes from run to run.

    // Each of these three names at most one account, unless it is empty.
    std::string device;
    std::string username;
    std::string phone;
    std::string passwordHash;
    std::string recoveryHash;  ///< Of a password that was sent by SMS and has not been used yet.
    int binding = 0;
    int banDays = 0;

    int64_t coins = 0;
    int64_t safeCoins = 0;
    std::string safePasswordHash;
    int roll = 0;   ///< Coupons of the first kind.
    int roll1 = 0;  ///< Coupons of the second kind.
    int horns = 0;
    int tips = 0;
    int wins = 0;
    int losses = 0;
    int64_t vipUntil = 0;  ///< Seconds since the epoch.
    int firstPayDone = 0;
    int feedbackWaiting = 0;

    // Days are those of `Clock::today`.
    int signInDay = 0;
    int64_t openingWealth = 0;  ///< Coins in hand and in the safe at the first sign-in of that day.
    int loginRewardDay = 0;
    int loginStreak = 0;
    int reliefDay = 0;
    int reliefCount = 0;
};

}  // namespace practice
