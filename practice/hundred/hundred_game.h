#pragma once

#include <deque>

#include "practice/banked/banked_table.h"
#include "practice/core/cards.h"
#include "practice/core/control.h"
#include "tables/cards/rules/game_logic.h"

namespace practice {

/// The hundred-player table: the hands of four areas each play against the banker's, and the winning hand's
/// type multiplies the stakes.
class HundredGame : public BankedTable {
public:
    explicit HundredGame(World& world);

private:
    static constexpr int kHands = 5;

    /// The banker's hand, then those of the areas.
    using Hands = std::array<Cards, kHands>;

    std::vector<int> deal() override;
    void inventHistory() override;
    OutputPacket seatReply(const Bettor& player) const override;
    OutputPacket snapshot(const Bettor& player) const override;
    void writeResult(OutputPacket& out, const Bettor& player) const override;
    void writeHistory(OutputPacket& out) const override;

    Hands shuffledHands();
    /// Plays the hands against each other and notes the round.
    std::vector<int> play(const Hands& hands);
    void writeHands(OutputPacket& out, const Bettor& player) const;
    ControlResult rig(const Arguments& types);

    Hands hands_{};
    std::optional<Hands> rigged_;
    std::deque<std::array<uint8_t, kHands>> history_;
};

}  // namespace practice
