#pragma once

#include <set>

#include "practice/core/player.h"
#include "practice/core/random.h"
#include "practice/core/web.h"

namespace practice {

/// The computer players of all games. Their ids lie below those of accounts and their coins are in no
/// ledger.
class Crowd {
public:
    Crowd(Random& random, const Web& web) : random_(random), web_(web) {}

    /// Somebody who is at no table yet, with coins in the given range.
    Player take(int64_t leastCoins, int64_t mostCoins);
    /// Lets a player be taken again.
    void release(int uid) { taken_.erase(uid); }

    /// A name for a passing mention.
    std::string anyNickname();
    /// The path of one of the stock pictures.
    std::string anyFace(int sex);

private:
    Random& random_;
    const Web& web_;
    std::set<int> taken_;
};

}  // namespace practice
