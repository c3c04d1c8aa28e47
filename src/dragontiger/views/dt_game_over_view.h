#pragma once

#include "dragontiger/net/dt_records.h"
#include "ui/layout.h"

namespace niu {

/// The settlement overlay. It slides the two cards in, uncovers one after the other, marks the winner and
/// counts the player's win up; then it asks for a new snapshot and removes itself.
class DTGameOverView : public ColorLayer {
public:
    /// `onRevealed` is called once both cards lie open.
    DTGameOverView(uint8_t dragonCard, uint8_t tigerCard, DTSide winner, int64_t win,
                   std::function<void()> onRevealed);

    /// What the count shows a frame after `shown`.
    static int64_t updateStep(int64_t shown, int64_t win);

private:
    Sprite* addCard(uint8_t card, float across);
    void dealCard(Sprite* card);
    void onCardMove(const Sprite* card);
    void uncoverCard(Sprite* card, void (DTGameOverView::*next)());
    void onCardBgMove1();
    void onCardBgMove2();
    void onCardScaleOver();
    void highlight(Sprite* card);
    void raiseTitle();
    void onResult(Sprite* result);
    void showGameOverMoney();
    void update();
    void dismiss();

    bool lost() const { return win_ < 0; }

    const DTSide winner_;
    const int64_t win_;
    int64_t shown_ = 0;
    std::function<void()> onRevealed_;
    Ref<Node> container_;
    Ref<Sprite> panel_;
    Ref<Sprite> dragonCard_;
    Ref<Sprite> tigerCard_;
    Ref<AtlasLabel> number_;
};

}  // namespace niu
