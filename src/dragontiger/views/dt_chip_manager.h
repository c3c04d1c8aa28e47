#pragma once

#include "tables/chips/chips.h"

namespace niu {

/// The row of seven chips from which the player picks the amount of the next bet.
class DTChipManager : public LinearBox {
public:
    DTChipManager();

    /// Lights the chips that the player can afford. A choice that has become too dear falls to the highest of
    /// those, or to the smallest chip; it never rises by itself.
    void updateChips();
    int64_t getChooseMoney() const { return kChipValues[chosen_]; }

private:
    void onChipTouch(Widget* sender) { onChoose(sender->tag()); }
    void onChoose(int index);

    Sheet sheet_{kChipSheet};
    std::array<Ref<Button>, kChipCount> chips_;
    Ref<Sprite> ring_;
    int chosen_ = 0;
};

}  // namespace niu
