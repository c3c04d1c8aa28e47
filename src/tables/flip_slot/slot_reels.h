#pragma once

#include <array>
#include <functional>

#include "tables/cards/card_sprites.h"

namespace niu {

/// The flip slot's window: five reels of cards that scroll down and come to rest on the cards that were
/// dealt. They move by the frame, not by the second.
class SlotReels : public Node {
public:
    static constexpr int kStripLength = 18;
    using Hand = std::array<cardCode, kHandSize>;

    /// `onRest` is called at the end of each spin, unless another spin has taken its place.
    explicit SlotReels(std::function<void()> onRest);

    /// Spins all reels onto a new hand.
    void startOpenCard(const Hand& cards);
    /// Spins one reel onto a new card; the others keep theirs.
    void changeCard(int reel, cardCode card);
    /// The card that the reel rests on, or is on its way to.
    cardCode getResultValue(int reel) const { return reels_[reel].reelCards.back(); }

private:
    struct Reel {
        std::array<cardCode, kStripLength> reelCards{};
        int reelStep = 0;            ///< The place in the strip of the card that is entering.
        bool reelStopSound = false;  ///< Still to come, so the reel is turning.
        Vec2 reelRestPos;
        Vec2 reelEnterPos;
        Ref<Node> current;
        Ref<Node> previous;

        void setCardValue();
        void setResultValue(cardCode card);
        void dropPrevious();
    };

    void prepareToRun(Reel& reel, cardCode card);
    void enterCard(Reel& reel, Vec2 position);
    void myUpdate();
    void actionPerUpdate(int index);

    CardSheet sheet_;
    std::array<Reel, kHandSize> reels_;
    std::function<void()> onRest_;
};

}  // namespace niu
