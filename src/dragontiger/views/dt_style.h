#pragma once

#include "ui/layout.h"

// What the views of the dragon-tiger table have in common.
namespace niu {

inline constexpr Color kDTCoinColor{241, 255, 13};
inline constexpr Color kDTTextColor = kSand;

/// The scale of the middle of the table, which follows the shape of the screen.
float dtTableScale();
/// The scale of the two corner panels, which give way a little more on a narrow screen.
float dtCornerScale();

/// A number in the table's small figures, and one in the large figures of a win or a loss.
AtlasLabel* dtSmallNumber(std::string_view text);
AtlasLabel* dtLargeNumber(std::string_view text, bool loss = false);

/// A player's picture inside its frame, which is the parent. It keeps its size when the download arrives.
Sprite* addPortrait(Node* frame, Picture placeholder);

}  // namespace niu
