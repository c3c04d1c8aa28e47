#pragma once

#include <deque>

#include "practice/minigames/betting_game.h"

namespace practice {

/// The horse race. A pair comes in the more rarely the more it pays, so that every bet returns 95 in 100.
class HorseGame : public BettingGame {
public:
    explicit HorseGame(World& world);

    /// Adds the history to the common requests.
    void onCommand(Peer& peer, InputPacket& in) override;

private:
    Outcome draw() override;
    uint8_t drawPair();

    std::deque<uint8_t> history_;  // Pair codes, oldest first.
    std::optional<uint8_t> rigged_;
};

}  // namespace practice
