#pragma once

#include <deque>

#include "practice/banked/banked_table.h"

namespace practice {

/// The dragon-tiger table: one card each, ace low, suits not counting. The higher card's area wins its stake
/// again; a tie pays eight times and gives the other two areas' stakes back.
class DragonTigerGame : public BankedTable {
public:
    explicit DragonTigerGame(World& world);

    void onReturned(int uid) override;

private:
    struct Round {
        uint8_t dragonCard = 0;
        uint8_t tigerCard = 0;

        uint8_t winner() const;
    };

    Round draw();
    std::vector<int> deal() override;
    void inventHistory() override;
    OutputPacket seatReply(const Bettor& player) const override;
    OutputPacket snapshot(const Bettor& player) const override;
    void writeResult(OutputPacket& out, const Bettor& player) const override;
    void writeHistory(OutputPacket& out) const override;
    void writeBetFigures(OutputPacket& out, const Bettor& player) const override;

    std::deque<Round> history_;
    std::optional<Round> rigged_;
};

}  // namespace practice
