/*
 * Keeps one chip chosen and ringed. Taps and updateChips() both go through onChoose(), so the ring
 * and the amount reported for the next bet stay together.
 */
#include "dragontiger/views/dt_chip_manager.h"

#include "app/myinfo.h"
#include "dragontiger/views/dt_style.h"

namespace niu {

DTChipManager::DTChipManager() : LinearBox(Direction::Horizontal, {}) {
    const float margin = dtTableScale() * 20;
    const Size chip = Picture(chipPicture(0)).size();
    setSize({(chip.width + margin) * kChipCount + margin, chip.height + 20});
    for (int index = 0; index < kChipCount; ++index) {
        chips_[index] = append(button(chipPicture(index), chipPicture(index), disabledChipPicture(index)),
                               {.left = margin});
        chips_[index]->onTap(this, &DTChipManager::onChipTouch)->setTag(index);
    }
    updateChips();
}

void DTChipManager::updateChips() {
    for (int index = 0; index < kChipCount; ++index)
        chips_[index]->setActive(me().coins >= kChipValues[index]);
    // Walks down from the current choice: if chips 3 and up are too dear, choice 4 becomes 2. Chip
    // 0 is accepted untested.
    int choice = chosen_;
    while (choice > 0 && !chips_[choice]->isBright()) --choice;
    onChoose(choice);
}

void DTChipManager::onChoose(int index) {
    chips_[index]->setBright(true);
    // The constructor's first call also arrives with index equal to chosen_, so a missing ring
    // must not count as done.
    if (ring_ && index == chosen_) return;
    if (ring_) ring_->removeFromParent();
    chosen_ = index;
    ring_ = place(chips_[index], chipRing());
}

}  // namespace niu
