#pragma once

#include "minigames/horse/horse_look.h"

namespace niu {

/// The board's button for one pair: its horses and odds, the player's stake, and a label that rises when
/// the table stakes more.
class HorsePairButton : public Button {
public:
    explicit HorsePairButton(const HorsePair& pair);

    void showOwnBet(int64_t coins);
    /// In ten-thousands.
    void showTableTotal(int64_t total);
    void reset();

private:
    Vec2 amountPlace() const { return size().centre() - Vec2{5, 20}; }
    bool risingRunning() const { return risingPlate->isVisible(); }
    void stopDH();

    Ref<AtlasLabel> ownAmountLabel;
    Ref<Widget> risingPlate;  // Keeps the figures legible over whatever they pass.
    Ref<AtlasLabel> risingLabel;
    int64_t lastSeenTotal = 0;
};

}  // namespace niu
