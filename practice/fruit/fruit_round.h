#pragma once

#include <vector>

#include "practice/core/random.h"

namespace practice {

/// One result of the fruit slot: the kind of award and the cells that light up, in order.
struct FruitRound {
    static constexpr int kAreas = 8;
    static constexpr int kCells = 20;

    enum Award {
        kPlain = 1,
        kLuckyRight = 2,
        kLuckyLeft = 3,
        kBigThree = 4,
        kSmallThree = 5,
        kScatter = 7,
        kTrain = 10,
    };

    int award = kPlain;
    std::vector<int> cells;

    /// Weighted so that every area pays back a little less than was staked on it.
    static FruitRound draw(Random& random);

    /// Whether the client has a show for it.
    bool isValid() const;
    /// What each area pays for a coin.
    std::vector<int> multiples() const;
    /// Time for the longest show of this kind, the blink and the result window.
    int showSeconds() const;
};

}  // namespace practice
