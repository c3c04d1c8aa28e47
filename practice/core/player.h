#pragma once

#include <cstdint>
#include <string>

namespace practice {

/// Somebody as a table shows them, be it an account or a computer player.
struct Player {
    int uid = 0;
    std::string nickname;
    int sex = 0;
    int64_t coins = 0;
    std::string picUrl;
    int games = 0;
    int wins = 0;
    int vip = 0;
    int coupons = 0;
    int tips = 0;

    bool isComputer() const;
    /// The text that ends a player's record in table messages.
    std::string profileJson() const;
};

}  // namespace practice
