/*
 * Lays out one item for each pair on which the player has at least ten thousand coins, and marks
 * the leading pair while the horses run. The items' tags and their number are the record of the
 * bets here: markLeaders finds an item by its tag, and appear and the swipe tests count the items.
 * So upBetPlane has to run before appear.
 */
#include "minigames/horse/horse_bet_strip.h"

namespace niu {
namespace {

constexpr float kHeight = 69;
constexpr size_t kMostInSight = 9;
constexpr float kSwipeStep = 100;
constexpr Vec2 kHintPlace{100, 35};

// The smaller horse goes first, so 5 and 2 give 300 + 20 + 5 = 325 in either order, and the
// leaders can be looked up whichever of them is ahead.
int itemTag(int oneHorse, int otherHorse) {
    return 300 + 10 * std::min(oneHorse, otherHorse) + std::max(oneHorse, otherHorse);
}

}  // namespace

HorseBetStrip::HorseBetStrip() : Sprite("pm_betplane.png") {
    setNineSlice({visibleSize().width, kHeight});
    setAnchor(Anchor::BottomLeft);
    setVisible(false);
    ownBetStrip = add(nineSlice("pm_betplaneinside.png", {10, kHeight}));
    swipeHint = put(this, sprite("pm_shoushi.png"), kHintPlace, Anchor::Left);
}

void HorseBetStrip::upBetPlane() {
    const Picture separator("pm_betline.png");
    ownBetStrip->removeAllChildren();
    Button* last = nullptr;
    for (size_t i = 0; i < kHorsePairs.size(); ++i) {
        const int64_t tenThousands = horseTable().myBets[i] / kTenThousand;
        if (tenThousands <= 0) continue;
        // The separator hangs on the item before it, not on the strip, so that the strip's
        // children stay one per bet for ownBetCount.
        if (last) put(last, sprite(separator), {last->width() + 7, 30}, Anchor::TopLeft);
        const float x = last ? last->bounds().right() + separator.width() + 14 : 0;
        last = put(ownBetStrip, makeItem(kHorsePairs[i], tenThousands), {x, kHeight - 7}, Anchor::TopLeft);
    }
    if (last) ownBetStrip->setNineSlice({last->bounds().right(), kHeight});
    centreStrip();
}

Button* HorseBetStrip::makeItem(const HorsePair& pair, int64_t tenThousands) const {
    Button* item = button("pm_bettitle.png", "pm_bettitleselect.png", "pm_bettitleselect.png")
                       ->caption(pairPicture(pair))
                       ->tagged(itemTag(pair.first, pair.second));
    item->setTouchable(false);
    put(item, label(formatted("%lld万", tenThousands), 26, kHorseGold)->fitWidth(item->width()),
        {item->width() / 2, -15});
    return item;
}

void HorseBetStrip::centreStrip() {
    // A swipe still running would carry the strip away from the centre again.
    ownBetStrip->stopAllActions();
    ownBetStrip->setPosition({width() / 2, 35});
}

bool HorseBetStrip::canSwipe() const {
    return ownBetCount() > kMostInSight;
}

void HorseBetStrip::appear() {
    setVisible(ownBetCount() > 0);
    centreStrip();
    swipeHint->stopAllActions();
    swipeHint->setPosition(kHintPlace);
    swipeHint->setVisible(canSwipe());
    swipeHint->run(act::sequence({act::moveBy(1, {-kSwipeStep, 0}), act::moveBy(1, {kSwipeStep, 0}),
                                  act::call([this] { hideYinDao(); })}));
}

void HorseBetStrip::markLeaders(int first, int second) {
    // An item's disabled picture is its marked one.
    for (const HorsePair& pair : kHorsePairs) {
        // A pair without a bet has no item, so the lookup may give null.
        if (auto* item = ownBetStrip->child<Button>(itemTag(pair.first, pair.second)))
            item->setBright(item->tag() != itemTag(first, second));
    }
}

bool HorseBetStrip::showMoreBetsBegan(const Touch& touch) const {
    return canSwipe() && hitTest(touch.position);
}

void HorseBetStrip::showMoreBetsEnded(const Touch& touch) {
    // A swipe during the last one's second is dropped, so steps cannot overlap.
    if (stripMoving() || !canSwipe()) return;
    if (touch.position.x > touch.start.x) showMoreBetMoveRight();
    if (touch.position.x < touch.start.x) showMoreBetMoveLeft();
}

void HorseBetStrip::showMoreBetMoveLeft() {
    ownBetStrip->run(act::moveBy(1, {-kSwipeStep, 0}));
}

void HorseBetStrip::showMoreBetMoveRight() {
    ownBetStrip->run(act::moveBy(1, {kSwipeStep, 0}));
}

}  // namespace niu
