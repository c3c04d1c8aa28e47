/*
 * Feeds each settled round to the road, the record and the bead strip. When add() finds the strip
 * full, it returns false with the road and record already updated, and the next restart() refills
 * the beads alone.
 */
#include "dragontiger/views/dt_history.h"

#include <span>

namespace niu {
namespace {

// Ties fit any column with room: dragon, tie, dragon share one, and a tiger then opens the next,
// as does a sixth entry.
bool takes(const std::vector<DTSide>& column, DTSide winner) {
    const auto isRival = [&](DTSide earlier) {
        return winner != kTie && earlier != kTie && earlier != winner;
    };
    return column.size() < DTHistory::kRoadRows && std::none_of(column.begin(), column.end(), isRival);
}

}  // namespace

bool DTHistory::add(Round round) {
    addlushu3(round);
    addLushu(round.winner);
    stripOverflowed_ = beads_.size() == kMostBeads;
    if (!stripOverflowed_) beads_.push_back(round.winner);
    return !stripOverflowed_;
}

void DTHistory::restart(const std::vector<DTScoreInfo>& rounds) {
    const bool refetched = std::exchange(stripOverflowed_, false);
    // A strip of 18 beads is refilled from the last 18 rounds; the first list, or one after
    // overflow, gives at most 15.
    const size_t beadCount = refetched || !std::exchange(listed_, true) ? kRoundsKept : beads_.size();
    beads_.clear();
    for (const DTScoreInfo& round : std::span(rounds).last(std::min(rounds.size(), beadCount)))
        beads_.push_back(round.winner());
    if (refetched || rounds.empty()) return;

    roadColumns_.clear();
    record_.clear();
    for (const DTSide winner : beads_) {
        // Carries only the winner, so a rebuilt round counts as one the player sat out.
        addlushu3({winner});
        addLushu(winner);
    }
}

int DTHistory::count(DTSide winner) const {
    return static_cast<int>(
        std::count_if(record_.begin(), record_.end(), [&](Round round) { return round.winner == winner; }));
}

void DTHistory::addLushu(DTSide winner) {
    if (roadColumns_.empty() || !takes(roadColumns_.back(), winner)) roadColumns_.emplace_back();
    roadColumns_.back().push_back(winner);
}

}  // namespace niu
