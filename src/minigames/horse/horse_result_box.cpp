/*
 * Shows how a race came out for the player, in two steps that may lie far apart. fill takes the
 * amounts and settles the outcome when the result arrives; showResult later picks the views for
 * that outcome and opens the box. It does not read the table state again, so fill must come first.
 */
#include "minigames/horse/horse_result_box.h"

#include "services/audio_manage.h"

namespace niu {
namespace {

constexpr float kUpperLine = 88;
constexpr float kLowerLine = 48;
constexpr float kLineRoom = 420;

}  // namespace

HorseResultBox::HorseResultBox() : Sprite("pm_betplaneinside.png") {
    setNineSlice({661, 451});
    setVisible(false);
    resultRays = place(this, sprite("pm_jsg.png"));
    resultCoins = place(this, sprite("pm_jsjb.png"));
    addCard();
    myBetLabel = addLine(kUpperLine);
    myPrizeLabel = addLine(kLowerLine);
    // These share the two lines with the player's amounts; showResult never shows both pairs
    // together.
    bestNameLabel = addLine(kUpperLine);
    bestPrizeLabel = addLine(kLowerLine);
}

void HorseResultBox::addCard() {
    resultCard = place(this, sprite("pm_resultBox.png"));
    winBanner = place(resultCard, sprite("pm_youwin.png"), Anchor::Top, {0, -20});
    loseBanner = place(resultCard, sprite("pm_youlose.png"), Anchor::Top, {0, -40});
    noBetBanner = place(resultCard, sprite("pm_bsjgdyj.png"), Anchor::Top, {0, -40});
    Button* close = button("pm_gb.png")->onTap([this] { resultBoxClose(); });
    place(resultCard, close, Anchor::TopRight, -close->size().at(Anchor::TopRight));

    // The place is left open here because showResult sets it by outcome.
    photoStrip = put(resultCard, sprite("pm_bjgk.png"), {}, Anchor::Top);
    resultPhoto1 = place(photoStrip, make<HorsePhoto>(1), Anchor::Left, {20, -8});
    resultPhoto2 = place(photoStrip, make<HorsePhoto>(2), Anchor::Right, {-20, -8});
}

Label* HorseResultBox::addLine(float y) {
    return put(resultCard, label("", 28, kHorseGold)->fitWidth(kLineRoom), {resultCard->width() / 2, y});
}

void HorseResultBox::fill(const HorseTableBean& table) {
    // The stake decides first, so without one even a win counts as NoBet. With a stake, any win
    // above 0 is Won, be it 200 on 500.
    outcome_ = table.myTotalBet <= 0 ? Outcome::NoBet : table.myWin > 0 ? Outcome::Won : Outcome::Lost;
    myBetLabel->setText(formatted("下注:%lld", table.myTotalBet));
    myPrizeLabel->setText(formatted("奖金:%lld", table.myWin));
    bestNameLabel->setText(formatted("玩家:%s", table.bestUserName));
    bestPrizeLabel->setText(formatted("获得奖金:%lld", table.bestUserWin));
}

void HorseResultBox::showResult(int first, int second) {
    // Each view belongs to one outcome, so the three calls together also hide what an earlier
    // round left visible.
    const auto showFor = [this](Outcome outcome, std::initializer_list<Node*> views) {
        for (Node* view : views) view->setVisible(outcome == outcome_);
    };
    showFor(Outcome::Won, {resultRays, resultCoins, winBanner, myBetLabel, myPrizeLabel});
    showFor(Outcome::Lost, {loseBanner});
    showFor(Outcome::NoBet, {noBetBanner, bestNameLabel, bestPrizeLabel});
    resultPhoto1->showHorse(first);
    resultPhoto2->showHorse(second);
    photoStrip->setPosition(resultCard->size().at(Anchor::Top) -
                            Vec2{0, outcome_ == Outcome::Lost ? 160 : 120});

    audioManage::playEffect(outcome_ == Outcome::Won ? "pm_win.mp3" : "pm_lose.mp3");
    if (outcome_ == Outcome::Won) celebrate();
    setVisible(true);
    setScale(0.1f);
    run(act::scaleTo(0.2f, 1));
}

void HorseResultBox::celebrate() {
    // The box is used again in later rounds. Without this the rays and coins would start where the
    // last win left them, and climb another 200.
    for (Sprite* piece : {resultRays, resultCoins}) {
        piece->stopAllActions();
        piece->setPosition(size().centre());
    }
    resultRays->setRotation(0);
    resultRays->run(act::moveBy(0.3f, {0, 200}));
    resultRays->run(act::rotateTo(30, 3600));
    resultCoins->run(act::sequence({act::moveBy(0.3f, {0, 200}), act::moveBy(0.1f, {0, -20})}));
}

}  // namespace niu
