#pragma once

#include <vector>

#include "dragontiger/net/dt_records.h"

namespace niu {

/// The past rounds in the three forms that the results panel shows.
class DTHistory {
public:
    static constexpr size_t kRoadRows = 5;
    static constexpr size_t kMostBeads = 60;
    /// How many of a server's rounds go on the strip when it starts, and when it starts again after being
    /// full.
    static constexpr size_t kRoundsKept = 15;

    struct Round {
        DTSide winner;
        bool tookPart = false;
        bool won = false;
    };

    /// A settled round. False when the bead strip has no room for it and waits for the server's list.
    [[nodiscard]] bool add(Round round);
    /// Starts over from the last rounds of the server's list: as many as there are beads, or the first list's
    /// share and, after a full strip, the same share again. The road and the own record take the same rounds,
    /// except after a full strip, when only the beads start over.
    void restart(const std::vector<DTScoreInfo>& rounds);

    /// Runs of one winner, with the ties among them, from the left and from the top.
    const std::vector<std::vector<DTSide>>& roadColumns() const { return roadColumns_; }
    const std::vector<DTSide>& beads() const { return beads_; }
    const std::vector<Round>& record() const { return record_; }
    int count(DTSide winner) const;

private:
    /// These two add a round to the road, and to the own record.
    void addLushu(DTSide winner);
    void addlushu3(Round round) { record_.push_back(round); }

    std::vector<std::vector<DTSide>> roadColumns_;
    std::vector<DTSide> beads_;
    std::vector<Round> record_;
    bool stripOverflowed_ = false;
    bool listed_ = false;  ///< Whether a server's list has come.
};

}  // namespace niu
