#pragma once

#include "minigames/horse/horse_look.h"

namespace niu {

/// The player's bets in a row under the race, with the leading pair marked. A long row can be swiped.
class HorseBetStrip : public Sprite {
public:
    HorseBetStrip();

    /// Takes the pairs from the table state.
    void upBetPlane();
    /// Shows the strip if the player has bet.
    void appear();
    void markLeaders(int first, int second);

private:
    bool onTouchDown(const Touch& touch) override { return showMoreBetsBegan(touch); }
    void onTouchUp(const Touch& touch) override { showMoreBetsEnded(touch); }
    bool showMoreBetsBegan(const Touch& touch) const;
    void showMoreBetsEnded(const Touch& touch);
    void showMoreBetMoveLeft();
    void showMoreBetMoveRight();
    void hideYinDao() { swipeHint->setVisible(false); }

    Button* makeItem(const HorsePair& pair, int64_t tenThousands) const;
    void centreStrip();
    size_t ownBetCount() const { return ownBetStrip->children().size(); }
    bool stripMoving() const { return ownBetStrip->hasActions(); }
    bool canSwipe() const;

    Ref<Widget> ownBetStrip;
    Ref<Sprite> swipeHint;
};

}  // namespace niu
