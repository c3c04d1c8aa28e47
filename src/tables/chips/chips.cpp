#include "tables/chips/chips.h"

namespace niu {

std::optional<int> chipIndexOf(int64_t value) {
    const auto found = std::find(kChipValues.begin(), kChipValues.end(), value);
    if (found == kChipValues.end()) return std::nullopt;
    return static_cast<int>(found - kChipValues.begin());
}

std::string chipPicture(int index) {
    return formatted("bai2%d_n.png", index + 1);
}

std::string disabledChipPicture(int index) {
    return formatted("bai2%d_s.png", index + 1);
}

Sprite* tableChip(int64_t value) {
    const auto index = chipIndexOf(value);
    if (!index) return nullptr;
    Sprite* chip = sprite(chipPicture(*index));
    chip->setScale(0.5f);
    return chip;
}

Sprite* chipRing() {
    Sprite* ring = sprite("bai70_n.png");
    ring->setScale(0.8f);
    ring->run(act::sequence({act::scaleTo(0.15f, 1.2f), act::scaleTo(0.05f, 1)}));
    ring->run(act::forever(act::rotateBy(1, 120)));
    return ring;
}

}  // namespace niu
