/*
 * Maps chip indexes and amounts to picture names, and lays chips on piles. The index is the
 * position in `kChipValues`, and pictures count from 1: 10'000 has index 2 and the picture
 * bai23_n.png.
 */
#include "tables/chips/chips.h"

namespace niu {
namespace {

/// More chips than these would only be hidden by the others.
constexpr size_t kMostOnPile = 3000;
constexpr float kScaleOnTable = 0.5f;

}  // namespace

std::string chipPicture(int index) {
    return formatted("bai2%d_n.png", index + 1);
}

std::string disabledChipPicture(int index) {
    return formatted("bai2%d_s.png", index + 1);
}

std::string getChipNameByMoney(int64_t amount) {
    const auto found = std::find(kChipValues.begin(), kChipValues.end(), amount);
    return found == kChipValues.end() ? "" : chipPicture(static_cast<int>(found - kChipValues.begin()));
}

Sprite* layChip(Node* pile, int64_t value, Vec2 point) {
    const std::string name = getChipNameByMoney(value);
    // Checked before making room, so that an unknown value costs the pile no chip.
    if (name.empty()) return nullptr;
    if (pile->children().size() >= kMostOnPile) pile->children().front()->removeFromParent();
    Sprite* chip = put(pile, sprite(name), point);
    chip->setScale(kScaleOnTable);
    return chip;
}

Sprite* chipRing() {
    Sprite* ring = sprite("bai70_n.png");
    ring->setScale(0.8f);
    ring->run(act::sequence({act::scaleTo(0.15f, 1.2f), act::scaleTo(0.05f, 1)}));
    // Runs beside the sequence above and goes on after it, with a full turn every three seconds.
    ring->run(act::forever(act::rotateBy(1, 120)));
    return ring;
}

}  // namespace niu
