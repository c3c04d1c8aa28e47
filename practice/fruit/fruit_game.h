/*
 * Declares the fruit slot's table, which carries two things from round to round: the lamp's
 * position and a rigged result.
 */
#pragma once

#include "practice/fruit/fruit_round.h"
#include "practice/minigames/betting_game.h"

namespace practice {

/// The fruit slot's table.
class FruitGame : public BettingGame {
public:
    explicit FruitGame(World& world);

private:
    Outcome draw() override;
    uint8_t startCell() const override { return lamp_; }
    ControlResult rig(const Arguments& arguments);

    uint8_t lamp_ = 0;
    std::optional<FruitRound> rigged_;
};

}  // namespace practice
