#pragma once

#include "tables/chips/chips.h"
#include "tables/chips/show_animation.h"

namespace niu {

/// The chips of the hundred-player table: the rack to choose one from, the taps that bet it, and those that
/// lie on the areas. While the player is the banker a badge stands in the rack's place.
class chipManage : public Node {
public:
    chipManage();
    static chipManage* chipNode() { return make<chipManage>(); }

    /// Builds the rack in the rightmost `rackWidth` of the screen, its chips centred at the height `line`.
    void showChipBtn(float rackWidth, float line);
    /// Offers the chips that the player can afford, and drops a choice that is no longer among them.
    void resetEnable();
    /// Drops the choice and offers no chip.
    void setAllUnable();

    bool isChooseChip() const { return chosenIndex != kNone; }
    /// The chosen chip's value; 0 when there is none.
    int64_t getChooseMoney() const { return isChooseChip() ? kChipValues[chosenIndex] : 0; }

    /// Lays a chip down; a value that is no chip's shows nothing.
    void chipIn(int64_t value, Vec2 point);
    /// Silently covers an area with chips that make up the amount, as far as there is room.
    void chipInAllMoney(int64_t amount, int area);
    void clearAllChip();

    void hideAllBtn();
    void showAllBtn();
    void updateBankerTime(int rounds);

    /// A finger that shows how to bet; false when there is nobody to show it to, such as the banker.
    bool showTouchTips();

private:
    enum Tag { kFirstChipTag = 100, kRingTag = 250, kBadgeTag = 302, kRoundsTag };
    static constexpr int kNone = -1;

    bool onTouchDown(const Touch& touch) override { return onBetAreaTouched(toLocal(touch.position)); }
    bool onBetAreaTouched(Vec2 point);
    void chipBtnClicked(Widget* sender) { showChoose(sender->tag() - kFirstChipTag); }
    void showChoose(int index);
    void showRack(bool shown);

    Sheet sheet_{kChipSheet};
    Ref<Node> chipLayer;
    std::vector<Ref<Button>> chipButtons;  // From the smallest chip to the largest.
    Ref<showAnimation> effects;
    int chosenIndex = kNone;
};

}  // namespace niu
