#pragma once

#include "minigames/horse_table_bean.h"
#include "ui/amounts.h"
#include "ui/layout.h"

// What several views of the horse race show alike.
namespace niu {

inline constexpr Color kHorseGold{247, 198, 95};

inline Picture pairPicture(const HorsePair& pair) {
    return formatted("pm_%d_%d.png", pair.first, pair.second);
}

/// White figures, whose colon is the sign for ten thousand.
inline AtlasLabel* whiteFigures(std::string_view text) {
    return atlasLabel(text, "pm_jbsz.png", {24, 31});
}

/// A horse's photo with the medal of a rank on its corner.
class HorsePhoto : public Sprite {
public:
    /// Rank 1 or 2; it shows the horse of that number at first.
    explicit HorsePhoto(int rank) {
        showHorse(rank);
        put(this, sprite(formatted("pm_fj_%dm.png", rank)), {10, height()});
    }

    void showHorse(int id) { setPicture(formatted("pm_fj_%dhm.png", id)); }
};

}  // namespace niu
