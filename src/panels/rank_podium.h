#pragma once

#include <array>
#include <span>

#include "app/userdata.h"
#include "ui/layout.h"

namespace niu {

inline constexpr char kRankStockHead[] = "nan_n.png";
inline constexpr Color kRankTextColor = kSand;
inline constexpr Color kRankAmountColor{255, 228, 0};

/// The stand of a rank list's top three, with the banner that congratulates them.
class RankPodium : public Sprite {
public:
    RankPodium();

    void clear();
    void setTopThree(std::span<const userdata> rows);
    /// Does nothing for a row below the third.
    void setHead(size_t rowIndex, Picture picture);

private:
    struct Step {
        Ref<Sprite> head;
        Ref<Label> name;
        Ref<Label> amount;
    };

    std::array<Step, 3> steps_;
    Ref<Label> banner_;
};

}  // namespace niu
