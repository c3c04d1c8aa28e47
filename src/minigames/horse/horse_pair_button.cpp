/*
 * Shows one pair with its odds, the player's own stake and the growth of the table's stake. The
 * growth comes from comparing a total with the last one seen, so totals must arrive in full, not
 * as differences. The visibility of the rising plate also serves as the sign that its animation
 * runs.
 */
#include "minigames/horse/horse_pair_button.h"

#include "services/audio_manage.h"

namespace niu {
namespace {

constexpr float kAmountRoom = 104;
constexpr float kRisingRoom = 62;
constexpr int64_t kFirstShortenedAmount = 1'000'000;

// 999,999 is written in full, 1,239,999 as 123 with the sign; the rest is cut off, not rounded.
std::string amountText(int64_t coins) {
    return coins < kFirstShortenedAmount ? formatted("%lld", coins)
                                         : formatted("%lld:", coins / kTenThousand);
}

}  // namespace

HorsePairButton::HorsePairButton(const HorsePair& pair) : Button("pm_lvan.png", "pm_lnan.png") {
    place(this, sprite(pairPicture(pair)), Anchor::TopLeft, {22, -8});
    put(this, atlasLabel(formatted(":%d", pair.odds), "pm_xzsz.png", {24, 31}), {width() - 12, height() - 12},
        Anchor::TopRight)
        ->setScale(0.7f);
    ownAmountLabel = put(this, whiteFigures("0")->fitWidth(kAmountRoom), amountPlace() + Vec2{0, 3});
    risingPlate = add(imageView("pm_rising.png"));
    risingLabel = place(risingPlate, atlasLabel("", "pm_wjbs2.png", {20, 27}), Anchor::Centre, {11, 0})
                      ->fitWidth(kRisingRoom);
    reset();
}

void HorsePairButton::showOwnBet(int64_t coins) {
    ownAmountLabel->setText(amountText(coins));
    ownAmountLabel->setVisible(coins > 0);
    setPictures(coins > 0 ? "pm_lnan.png" : "pm_lvan.png", "pm_lnan.png");
}

void HorsePairButton::showTableTotal(int64_t total) {
    // The new total is kept even when nothing is shown: 5 and then 8 rise by 3, and a repeated 8
    // stays silent.
    const int64_t growth = total - std::exchange(lastSeenTotal, total);
    if (growth <= 0) return;
    audioManage::playEffect("pm_betSound.mp3");
    if (risingRunning()) return;
    risingLabel->setText(formatted("%lld:", growth));
    risingPlate->setVisible(true);
    risingPlate->run(
        act::sequence({act::moveBy(0.5f, {0, 100}), act::fadeTo(0.5f, 1), act::call([this] { stopDH(); })}));
}

void HorsePairButton::stopDH() {
    risingPlate->setVisible(false);
    // Without the return to its place, the next rise would start 100 higher than the last.
    risingPlate->setPosition(amountPlace());
    risingPlate->setOpacity(kOpaque);
}

void HorsePairButton::reset() {
    showOwnBet(0);
    lastSeenTotal = 0;
    // stopDH alone would leave the sequence running, which would move the plate on.
    risingPlate->stopAllActions();
    stopDH();
}

}  // namespace niu
