#pragma once

#include "app/userdata.h"
#include "tables/cards/card_sprites.h"
#include "tables/five_seat/seat_geometry.h"

namespace niu {

class roomScene;

/// The cards on the five-seat table. It deals, turns and raises them when the table says so, and reports the
/// player's picking back. Whatever concerns a seat without a position draws nothing.
class cardManage : public Node {
public:
    explicit cardManage(roomScene& table) : table_(table) {}
    static cardManage* cardNode(roomScene& table) { return make<cardManage>(table); }

    bool isTouchEnabled() const { return touchEnable; }
    void setTouchEnable(bool on) { touchEnable = on; }
    /// Takes everything off the table, and ends a deal or a picking.
    void resetCardManage();
    /// A badge stays.
    void removePlayerCard(PosID pos);

    /// Deals to the players of the hand a card at a time, and then has the table ask for a banker.
    void licensingAllPlayers();
    void licensingAllPlayersNOMove();

    void openMyLeftCard() { turnMyLastTwo(scaleToFront); }
    void openMyLeftCardNOMove() { turnMyLastTwo(swapToFront); }
    /// Shows the own opened hand, in the order of the own record.
    void resortMyChooseCard(int type);
    void openOtherPlayerCard(const userdata& player, int type);
    void openOtherPlayerCardNOMove(const userdata& player, int type) { openHand(player, type, swapToFront); }

    void showChooseCard(cardCode code);
    void unChooseAllCard();

private:
    using Turn = void (*)(Sprite* back, Sprite* face);

    Sprite* cardAt(PosID pos, int index) const;
    Sprite* addCard(PosID pos, int index);
    Action licensingOnePlayer(int seat);
    void licensingOneCard(PosID pos, int index);
    void turnMyLastTwo(Turn turn);
    void openHand(const userdata& player, int type, Turn turn);
    void setRaised(int index, bool raised);
    std::optional<int> myCardUnder(const Touch& touch) const;

    bool onTouchDown(const Touch& touch) override { return cardTouchBegan(touch); }
    void onTouchUp(const Touch& touch) override { cardTouchEnded(touch); }
    bool cardTouchBegan(const Touch& touch);
    void cardTouchEnded(const Touch& touch);

    roomScene& table_;
    bool touchEnable = false;
};

}  // namespace niu
