#pragma once

#include "minigames/horse/horse_pair_button.h"

namespace niu {

/// The board's back button asks the scene to leave.
inline constexpr Broadcast<> kHorseBack{"bbb"};

/// The betting board, which covers the course between races: the fifteen pairs, the chip, the player's coins,
/// the totals and the countdown.
class HorseBetScene : public Layer {
public:
    HorseBetScene();

    void showPlayer();
    void showSeconds(const std::string& figures) { countdownLabel->setText(figures); }
    void changeTableStatusTitle();
    /// Shows every amount of the table state.
    void upAllBets();
    /// Clears the bets of the last round, in the table state too.
    void resetBet();

private:
    void addStatusBar(Size logo);
    void addMoneyPanel(float top);
    void addHorsePanel();
    void addBetPanel();

    void pairClicked(int pairCode);
    /// Whether the player may stake that much now; if not, tells why.
    static bool subMoney(int64_t amount);
    void moreBtnClicked();
    void showChip();

    std::array<Ref<HorsePairButton>, kHorsePairs.size()> pairButtons;
    Ref<Box> boardNode;  // All but the backdrop and the back button.
    Ref<Sprite> playerPicture;
    Ref<AtlasLabel> coinsLabel;
    Ref<Label> nameLabel;
    Ref<AtlasLabel> ownTotalLabel;
    Ref<AtlasLabel> tableTotalLabel;
    Ref<AtlasLabel> chipLabel;
    Ref<Sprite> chipUnitSign;
    Ref<Sprite> statusBar;
    Ref<Sprite> statusTitle1;
    Ref<Sprite> statusTitle2;
    Ref<AtlasLabel> countdownLabel;
    size_t chipIndex_ = 0;
};

}  // namespace niu
