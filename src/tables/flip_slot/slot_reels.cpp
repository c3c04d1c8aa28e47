/*
 * Scrolls a row of card strips downwards and reports once when the last of them stands still. A
 * spin first fills a reel's strip, with the wanted card at its end, and then one frame callback
 * shared by the reels moves them until none is turning. The reelStopSound flag decides whether a
 * reel takes part, so one reel can spin while the others rest.
 */
#include "tables/flip_slot/slot_reels.h"

#include <algorithm>

#include "services/audio_manage.h"

namespace niu {
namespace {

constexpr float kReelGap = 54;
constexpr float kCardGap = 28;
constexpr int kLastStep = SlotReels::kStripLength - 1;

// How far a reel moves in a frame while each card of its strip enters. No reel is ever quicker than the one
// to its left, so they stop from left to right.
constexpr float reelSpeed = 0.3f;
constexpr uint8_t reelStepTable[kHandSize][SlotReels::kStripLength] = {
    {60, 60, 70, 80, 90, 100, 110, 110, 120, 110, 100, 90, 90, 80, 70, 50, 40, 30},
    {60, 60, 60, 70, 80, 90, 90, 90, 90, 90, 90, 80, 80, 60, 60, 50, 40, 30},
    {60, 60, 60, 60, 70, 80, 80, 80, 80, 80, 70, 70, 70, 60, 50, 40, 30, 20},
    {60, 60, 60, 60, 60, 60, 70, 70, 70, 60, 50, 50, 50, 50, 40, 30, 20, 20},
    {60, 60, 60, 60, 60, 60, 50, 50, 50, 50, 50, 50, 40, 30, 30, 30, 20, 20},
};

}  // namespace

void SlotReels::Reel::setCardValue() {
    GameLogic::RandCardList(reelCards.data(), kStripLength);
}

// Needs a filled strip, so setCardValue comes first. With the strip A B C D and the card B, the
// rotation gives A C D B; a card that isn't in the strip just replaces the last one.
void SlotReels::Reel::setResultValue(cardCode card) {
    // No card passes twice.
    const auto found = std::find(reelCards.begin(), reelCards.end(), card);
    if (found != reelCards.end()) std::rotate(found, found + 1, reelCards.end());
    reelCards.back() = card;
}

void SlotReels::Reel::dropPrevious() {
    if (previous) previous->removeFromParent();
    previous = nullptr;
}

SlotReels::SlotReels(std::function<void()> onRest) : onRest_(std::move(onRest)) {
    const Size card = getBackCard()->size();
    const float pitch = card.width + kReelGap;
    setSize({kHandSize * pitch + kReelGap, card.height + 2 * kCardGap});
    setAnchor(Anchor::Centre);
    setClipping(true);

    Vec2 rest{width() / 2 - 2 * pitch, height() / 2};
    for (Reel& reel : reels_) {
        reel.reelRestPos = rest;
        // Half the window's height is card.height / 2 + kCardGap, so a card centred here has its
        // lower edge on the window's upper edge and is clipped until it moves.
        reel.reelEnterPos = rest + Vec2{0, card.height + kCardGap};
        reel.current = put(this, sprite("pai_n.png"), rest);
        rest.x += pitch;
    }
}

void SlotReels::startOpenCard(const Hand& cards) {
    for (int reel = 0; reel < kHandSize; ++reel) prepareToRun(reels_[reel], cards[reel]);
}

void SlotReels::changeCard(int reel, cardCode card) {
    prepareToRun(reels_[reel], card);
}

void SlotReels::prepareToRun(Reel& reel, cardCode card) {
    reel.setCardValue();
    reel.setResultValue(card);
    reel.reelStep = 0;
    reel.reelStopSound = true;
    // The strip's first card takes the resting card's place on the spot; the old card is dropped
    // instead of scrolling out.
    enterCard(reel, reel.reelRestPos);
    reel.dropPrevious();
    schedule(&SlotReels::myUpdate, 0);
}

void SlotReels::enterCard(Reel& reel, Vec2 position) {
    reel.dropPrevious();
    reel.previous = reel.current;
    reel.current = put(this, faceOrBack(reel.reelCards[reel.reelStep]), position);
}

void SlotReels::myUpdate() {
    for (int reel = 0; reel < kHandSize; ++reel) actionPerUpdate(reel);
    if (std::any_of(reels_.begin(), reels_.end(), [](const Reel& reel) { return reel.reelStopSound; }))
        return;
    // Comes before the callback, which may start another spin: the other way round, that spin's
    // schedule would be cancelled.
    unschedule(&SlotReels::myUpdate);
    onRest_();
}

void SlotReels::actionPerUpdate(int index) {
    Reel& reel = reels_[index];
    if (!reel.reelStopSound) return;
    // A table value of 60 gives 60 * 0.3 = 18 units a frame.
    const Vec2 step{0, reelStepTable[index][reel.reelStep] * reelSpeed};
    reel.current->setPosition(reel.current->position() - step);
    if (reel.previous) reel.previous->setPosition(reel.previous->position() - step);
    if (reel.current->position().y > reel.reelRestPos.y) return;

    if (reel.reelStep < kLastStep) {
        ++reel.reelStep;
        return enterCard(reel, reel.reelEnterPos);
    }
    reel.reelStopSound = false;
    // The last frame may overshoot, so the final card is set exactly on its place.
    reel.current->setPosition(reel.reelRestPos);
    reel.dropPrevious();
    audioManage::playEffect("spinstop.mp3");
}

}  // namespace niu
