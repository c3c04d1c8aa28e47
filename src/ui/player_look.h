#pragma once

#include "app/userdata.h"
#include "ui/layout.h"

namespace niu {

// How a player is shown, alike on every screen.

/// Stands in for a picture that has not arrived.
inline constexpr char kStockHead[] = "nt1_n.png";
/// The own nickname and coins beside the picture.
inline constexpr Color kPlayerTextColor{249, 188, 165};

/// The player's picture, or the stand-in, at a size that it keeps when a download replaces it.
Sprite* headOf(const userdata& player, Size size, Picture standIn = kStockHead);
/// Downloads the player's picture, which `kHttpImage` then brings under the user id.
void fetchHead(const userdata& player);

/// Pins the VIP badge to a head's top left corner, in place of an earlier one with that tag.
void addVipBadge(Node* head, Vec2 offset, int tag = Node::kNoTag);

/// What a profile card says, a line for each figure. The count of tips comes last.
std::vector<std::string> profileLines(const userdata& player, int shownId);

}  // namespace niu
