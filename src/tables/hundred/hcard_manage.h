#pragma once

#include "tables/cards/card_sprites.h"

namespace niu {

/// The cards of the hundred-player table: a deck of 25 backs that is dealt into five hands, which are then
/// turned over one by one. Card i of hand h has the tag 10 h + i.
class HcardManage : public Node {
public:
    static HcardManage* cardNode() { return make<HcardManage>(); }

    /// Takes the cards away and stacks a new deck.
    void resetCardManage();
    /// The same without a new deck.
    void resetCardNoShowAll();

    /// Deals the hands that are still in the deck, and then opens all five.
    void licensingAllPlayers();
    /// Lays the whole round out at once, face up.
    void licensingAllPlayersNOMove();

private:
    void licensingOnePlayer();
    void licensingOneCard(Vec2 point, int tag);
    void openCall();
    void openPlayerCard(int hand, int type);
    void addBadge(int hand, int type);
    Vec2 placeOf(int hand, int index) const;

    static constexpr float kScale = 0.6f;

    CardSheet sheet_;
    const Size cardSize_ = getBackCard()->size() * kScale;
    const float gap_ = 0.4f * cardSize_.width;
    int cardIndex_ = 0;
    int handIndex_ = 0;  // The hand that is being dealt, and later the next one to open.
};

}  // namespace niu
