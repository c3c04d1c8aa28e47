#pragma once

#include "dragontiger/net/dt_records.h"
#include "dragontiger/views/dt_style.h"
#include "tables/chips/show_animation.h"

namespace niu {

/// One of the three areas of the table, with its chips, its total, the player's own bet and its win light.
class DTBetArea : public Sprite {
public:
    /// `onTouch` gets the point at which a tap ended, in the coordinates that `addChip` takes.
    DTBetArea(DTSide side, std::function<void(Vec2)> onTouch);

    /// An amount that is no chip's draws nothing.
    void addChip(int64_t amount, Vec2 point);
    Vec2 randomPoint() const;

    void showTotal(int64_t total) { total_->setText(std::to_string(total)); }
    void showOwnBet(int64_t bet) { ownBet_->setText(bet > 0 ? std::to_string(bet) : ""); }
    bool hasOwnBet() const { return !ownBet_->text().empty(); }
    void lightUp() { winLight_->setVisible(true); }
    void clear();

private:
    void decorate();
    void playBetAnim(int64_t amount, Vec2 point);

    const DTSide side_;
    Ref<Sprite> winLight_;
    Ref<Widget> cloth_;
    Ref<Node> chips_;
    Ref<showAnimation> effects_;
    Ref<Label> total_;
    Ref<AtlasLabel> ownBet_;
};

}  // namespace niu
