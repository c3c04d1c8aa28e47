#include "practice/horse/horse_game.h"

namespace practice {
namespace {

constexpr int kStatusCommand = 529;
constexpr int kHistoryCommand = 537;

/// By pair code less one: horse 1 with 6 down to 2, then horse 2 with 6 down to 3, and so on.
constexpr int kOdds[] = {16, 12, 10, 8, 6, 20, 16, 12, 10, 30, 20, 16, 40, 30, 80};
constexpr int kPairs = std::size(kOdds);
/// A pair has this many tickets in the draw, divided by its odds.
constexpr int kCommonMultiple = 240;

constexpr size_t kResultsKept = 7;
/// The countdown and the race take up to 12 seconds; the rest is for reading the result.
constexpr int kShowSeconds = 17;

}  // namespace

HorseGame::HorseGame(World& world)
    : BettingGame(world, {.kind = kHorseGame,
                          .rules = kHorseRules,
                          .tableId = 7002,
                          .areas = kPairs,
                          .statusCommand = kStatusCommand,
                          .bettingSeconds = 25,
                          .remarks = {"赤兔加油！", "这把看好1号和2号", "该爆个冷门了吧", "就差一个马头",
                                      "马到成功！", "绝影今天状态不错", "跟着大家押一手"}}) {
    world.control.add("horse-result N", [this](const Arguments& arguments) -> ControlResult {
        if (arguments.number(0) < 1 || arguments.number(0) > kPairs)
            return ControlResult::error("no such pair");
        rigged_ = static_cast<uint8_t>(arguments.number(0));
        return {};
    });
}

void HorseGame::onCommand(Peer& peer, InputPacket& in) {
    if (in.command() != kHistoryCommand) return BettingGame::onCommand(peer, in);
    // No races run at an empty table, so the first visitor finds a past that is drawn on the spot.
    while (history_.size() < kResultsKept) history_.push_front(drawPair());
    OutputPacket out = tableReply(kHistoryCommand, peer.uid);
    out << static_cast<int16_t>(history_.size());
    for (const uint8_t code : history_) out << code;
    peer.send(out);
}

uint8_t HorseGame::drawPair() {
    return static_cast<uint8_t>(
        1 + world_.random.weighted(kOdds, [](int odds) { return kCommonMultiple / odds; }));
}

BettingGame::Outcome HorseGame::draw() {
    const uint8_t code = rigged_ ? *std::exchange(rigged_, std::nullopt) : drawPair();
    history_.push_back(code);
    if (history_.size() > kResultsKept) history_.pop_front();

    std::vector<int> multiples(kPairs);
    multiples[code - 1] = kOdds[code - 1];
    return {std::move(multiples), {0, code}, kShowSeconds};
}

}  // namespace practice
