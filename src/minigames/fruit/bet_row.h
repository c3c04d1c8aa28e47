#pragma once

#include "minigames/fruit/cap_button.h"
#include "minigames/fruit/ring.h"

namespace niu::fruit {

/// One bet area beside the ring: its key on the outer side, and a plate with the own and the table's figure.
class BetRow : public Sprite {
public:
    static constexpr int kRowsInColumn = 4;

    BetRow(Area area, Picture unitMark, std::function<void()> onBet);

    void setUsable(bool usable) { areaButton->setUsable(usable); }
    void showFigures(int64_t own, int64_t table);
    void setOwnVisible(bool visible) { ownFigure->setVisible(visible); }
    void toggleOwn() { setOwnVisible(!ownFigure->isVisible()); }

private:
    Ref<CapButton> areaButton;
    Ref<AtlasLabel> ownFigure;
    Ref<AtlasLabel> tableFigure;
};

}  // namespace niu::fruit
