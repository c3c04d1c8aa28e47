/*
 * Runs the fruit slot on the shared betting table, turning a FruitRound into multiples, packet
 * bytes and show time. A rigged round, checked beforehand, takes the place of one random draw.
 */
#include "practice/fruit/fruit_game.h"

namespace practice {

FruitGame::FruitGame(World& world)
    : BettingGame(world, {.kind = kFruitGame,
                          .rules = kFruitRules,
                          .tableId = 7001,
                          .areas = FruitRound::kAreas,
                          .statusCommand = 513,
                          .bettingSeconds = 20,
                          .remarks = {"这把该出西瓜了吧", "苹果稳一点", "来个大三元！", "小火车快开起来",
                                      "我就认准77了", "大家好运！"}}) {
    world.control.add("fruit N CELLS...", [this](const Arguments& arguments) { return rig(arguments); });
}

BettingGame::Outcome FruitGame::draw() {
    // The exchange empties rigged_, so a rigged round is played once.
    const FruitRound round = rigged_ ? *std::exchange(rigged_, {}) : FruitRound::draw(world_.random);
    // Start lamp, award, number of cells, then the cells. The last byte is thus the last lit cell,
    // where the next round starts.
    std::vector<uint8_t> bytes{lamp_, static_cast<uint8_t>(round.award),
                               static_cast<uint8_t>(round.cells.size())};
    bytes.insert(bytes.end(), round.cells.begin(), round.cells.end());
    lamp_ = bytes.back();
    return {round.multiples(), bytes, round.showSeconds()};
}

ControlResult FruitGame::rig(const Arguments& arguments) {
    FruitRound round{arguments.integer(0), {}};
    for (size_t i = 1; i < arguments.size(); ++i) round.cells.push_back(arguments.integer(i));
    // Checked before it is stored, so a refused round leaves an earlier one waiting.
    if (!round.isValid()) return ControlResult::error("these cells do not make that award");
    rigged_ = round;
    return {};
}

}  // namespace practice
