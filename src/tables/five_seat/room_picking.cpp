// Picking three of the five cards, by hand or by hint, and opening the hands.

#include "app/myinfo.h"
#include "net/messages/table_messages.h"
#include "tables/five_seat/card_manage.h"
#include "tables/five_seat/count_down_manage.h"
#include "tables/five_seat/op_manage.h"
#include "tables/five_seat/room_scene.h"
#include "tables/five_seat/settlement_manage.h"

namespace niu {
namespace {

/// Null for a hand without a bull.
const char* handName(int type) {
    static constexpr const char* kBulls[] = {"牛丁", "牛二", "牛三", "牛四", "牛五",
                                             "牛六", "牛七", "牛八", "牛九", "牛牛"};
    // Type 1 is the first entry, so type 7 reads kBulls[6], "牛七". The ten names require that
    // CardTypeBullBull is not above 10.
    if (type >= 1 && type <= CardTypeBullBull) return kBulls[type - 1];
    switch (type) {
        case CardTypeBomb: return "炸弹牛";
        case CardTypeFiveFlower: return "五花牛";
        case CardTypeFiveSmall: return "五小牛";
        default: return nullptr;
    }
}

}  // namespace

void roomScene::onLastCards(const openMyCardMsg& push) {
    if (me().playerStatus != kPlayerInHand) return;
    // showMultiple belongs to the bidding, which is over when the last cards arrive.
    unschedule(&roomScene::showMultiple);
    buttons_->resetOpmanage();
    // The last two cards complete the three already in the own record. They must be stored before
    // getCardtype runs below, since it judges all five.
    me().cards[3] = push.card4;
    me().cards[4] = push.card5;
    cards_->openMyLeftCard();
    startPicking();
    clock_->startCountDown(push.seconds);
    showBigCardType(getCardtype());
}

// Used for a fresh hand and for one resumed from a snapshot. The touch state set here also tells
// onHint that picking is still going on.
void roomScene::startPicking() {
    cards_->setTouchEnable(true);
    buttons_->showBullAndTipsBtn(false);
    showChooseBar();
}

void roomScene::stopPicking() {
    cards_->setTouchEnable(false);
    buttons_->removeBullAndTipsBtn();
    removeChild(kChooseBarTag);
}

void roomScene::showChooseBar() {
    // Keeps a repeated start from stacking a second bar over the first.
    if (child(kChooseBarTag)) return;
    put(this, make<ChooseBar>(), geometry.aboveMyCards(24), Anchor::Bottom, {.tag = kChooseBarTag});
}

CardType roomScene::getCardtype() const {
    // A copy, so the order in the own record stands whatever GetCardType does with the array it is
    // given.
    auto hand = me().cards;
    return GameLogic::GetCardType(hand.data(), kHandSize);
}

bool roomScene::isChosen(cardCode code) const {
    // Zero marks a free slot, so it must not count as a chosen card.
    return code != 0 && std::count(chooseCards.begin(), chooseCards.end(), code) > 0;
}

bool roomScene::hasChosenThree() const {
    return std::count(chooseCards.begin(), chooseCards.end(), 0) == 0;
}

// The card goes into the first free slot; with three chosen already the slots stay as they are.
// Three cards summing to 20 give 20 % 10 == 0 and show the hand's name. With a sum of 17, a hand
// without a bull shows "没牛", and any other falls through to showBigCardType.
void roomScene::chooseCard(cardCode code) {
    if (!hasChosenThree()) *std::find(chooseCards.begin(), chooseCards.end(), 0) = code;
    showChosenCards();
    const CardType type = getCardtype();
    if (hasChosenThree() && sumOf(chooseCards) % 10 == 0) return showChooseResult(type);
    if (hasChosenThree() && type == CardTypeNoBull) return showNoBull();
    showBigCardType(type);
}

void roomScene::unChooseCard(cardCode code) {
    // The slot is emptied in place and the others do not move up: taking back the first of three
    // leaves 0, b, c, and the next card fills the front again.
    std::replace(chooseCards.begin(), chooseCards.end(), code, cardCode{0});
    showChosenCards();
    // A hand that counts without picking keeps its name on show, whichever cards are taken back.
    if (!isBigCardType(getCardtype())) showNoBull();
}

void roomScene::showChosenCards() {
    if (auto* bar = child<ChooseBar>(kChooseBarTag)) bar->showCards(chooseCards);
}

void roomScene::showChooseResult(int type) {
    const char* name = handName(type);
    showResultText(name ? name : "无牛", name != nullptr);
}

void roomScene::showNoBull() {
    showResultText("没牛", false);
}

// Such a hand is named before any card is chosen. For others the text in the bar is left alone and
// just the buttons are set.
void roomScene::showBigCardType(int type) {
    if (isBigCardType(type)) return showChooseResult(type);
    buttons_->showBullAndTipsBtn(false);
}

void roomScene::showResultText(std::string_view text, bool bull) {
    if (auto* bar = child<ChooseBar>(kChooseBarTag)) bar->showResult(text);
    buttons_->showBullAndTipsBtn(bull);
}

void roomScene::onHint(const getTipsMsg& reply) {
    // Coins and remaining tips are taken over before the touch check, because they hold even when
    // the hint comes too late to be shown.
    me().coins = reply.coins;
    me().tips = reply.tips;
    updateAllPlayerMoney();
    if (reply.cost > 0) showTipsCost(reply.cost);
    if (!cards_->isTouchEnabled()) return;  // The hand was opened while the hint was on its way.
    // Clears the player's own choice first, so that the hinted cards do not mix with it.
    cards_->unChooseAllCard();
    for (size_t i = 0; i < chooseCards.size(); ++i) cards_->showChooseCard(reply.cards[i]);
}

// The cost is shown as a loss: 50 becomes a label for -50. It rises for one second, fades for half
// a second and then removes itself.
void roomScene::showTipsCost(int cost) {
    AtlasLabel* number = settlementManage::amountLabel(-cost);
    number->setScale(0.5f);
    number->setColor({182, 182, 182});
    put(this, number, geometry.myCardRects.back().at(Anchor::BottomRight) + Vec2{120, 0}, Anchor::Bottom,
        {.z = 4});
    number->run(act::sequence({act::moveBy(1, {0, 80}), act::fadeOut(0.5f), act::removeSelf()}));
}

void roomScene::onOpened(const openCardMsg& push) {
    if (push.uid == me().uid) {
        // Picking ends before the cards are rearranged, so no touch can choose among them and a
        // late hint is ignored.
        stopPicking();
        me().cards = push.cards;
        cards_->resortMyChooseCard(push.cardType);
    } else if (userdata* player = findPlayer(push.uid)) {
        // Stored first, since openOtherPlayerCard is handed this record. An opening by someone not
        // seated here is ignored.
        player->cards = push.cards;
        cards_->openOtherPlayerCard(*player, push.cardType);
    }
}

}  // namespace niu
