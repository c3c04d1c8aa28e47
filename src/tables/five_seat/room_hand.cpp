// One hand at the five-seat table, from the deal to the settlement.

#include "app/myinfo.h"
#include "engine/scene/particles.h"
#include "net/message_factory.h"
#include "net/messages/table_messages.h"
#include "services/audio_manage.h"
#include "tables/five_seat/card_manage.h"
#include "tables/five_seat/count_down_manage.h"
#include "tables/five_seat/op_manage.h"
#include "tables/five_seat/room_scene.h"
#include "tables/five_seat/settlement_manage.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr float kClearSeconds = 3;
constexpr float kAutoReadySeconds = 5;
/// The top bar comes down after this many settlements, to show a newcomer where it is.
constexpr int kTopBarShowings = 3;

/// Null for a hand without a bull.
const char* handName(int type) {
    static constexpr const char* kBulls[] = {"牛丁", "牛二", "牛三", "牛四", "牛五",
                                             "牛六", "牛七", "牛八", "牛九", "牛牛"};
    if (type >= 1 && type <= CardTypeBullBull) return kBulls[type - 1];
    switch (type) {
        case CardTypeBomb: return "炸弹牛";
        case CardTypeFiveFlower: return "五花牛";
        case CardTypeFiveSmall: return "五小牛";
        default: return nullptr;
    }
}

}  // namespace

void roomScene::onHandMessage(Message& message) {
    if (message.cmd == startGameMsg::kId) buttons_->hideTopBar();
    if (message.cmd == openMyCardMsg::kId) clock_->removeCountDown();
    if (message.failed()) return toast(message.text);
    switch (message.cmd) {
        case startGameMsg::kId: return onDeal(message.as<startGameMsg>());
        case callBankerMsg::kId: return onBankerCall(message.as<callBankerMsg>());
        case confirmBankerMsg::kId: return onBankerConfirmed(message.as<confirmBankerMsg>());
        case setMulMsg::kId: return onMultiple(message.as<setMulMsg>());
        case openMyCardMsg::kId: return onLastCards(message.as<openMyCardMsg>());
        case getTipsMsg::kId: return onHint(message.as<getTipsMsg>());
        case openCardMsg::kId: return onOpened(message.as<openCardMsg>());
        case gameOverMsg::kId: return onSettlement(message.as<gameOverMsg>());
    }
}

// The deal and the call for the bank.

void roomScene::onDeal(const startGameMsg& push) {
    cardTypeTask = {push.taskText, push.taskReward};
    setBaseStake(push.baseStake);
    tasks_->showTaskInfo(cardTypeTask);
    gameoverManage();
    buttons_->removeReadyFlag();
    if (me().playerStatus == kPlayerInHand) buttons_->removeStartBtn();
    handPlayers = push.players;
    cards_->licensingAllPlayers();
    clock_->startCountDownBackground(push.seconds);
}

void roomScene::showBeBankerUI() {
    if (me().playerStatus == kPlayerInHand) buttons_->showBeBankerChoose();
    clock_->showCountDown();
}

void roomScene::onBankerCall(const callBankerMsg& push) {
    playBankerTick();
    if (push.uid == me().uid) {
        buttons_->removeBeBankerChoose();
        clock_->removeCountDown();
    }
    showBeBankerFlag(push.uid, push.call == callBankerMsg::kCall);
    if (push.allAnswered != 1) return;
    schedule(&roomScene::playBankerTick, 0.08f, {.repeats = 20});
    blinkBankerFlags();
}

void roomScene::playBankerTick() {
    audioManage::setAudio("banker1.mp3");
}

void roomScene::showBeBankerFlag(int uid, bool called) {
    const PosID pos = posOf(uid);
    if (pos == kNoPos) return;
    const int tag = (called ? kCalledTag : kDeclinedTag) + getSeatIdByUid(uid);
    removeChild(tag);
    Sprite* marker = sprite(called ? "room56_n.png" : "room57_n.png");
    put(this, marker, geometry.markerCenter(pos, marker->size()), {.tag = tag});
}

// The lot is drawn among those who called, or among everybody when nobody did.
void roomScene::blinkBankerFlags() {
    for (const int firstTag : {kCalledTag, kDeclinedTag}) {
        bool any = false;
        for (int seat = 0; seat < kSeats; ++seat) {
            Node* marker = child(firstTag + seat);
            if (!marker) continue;
            marker->stopAllActions();
            marker->run(act::forever(act::animate({"room56_n.png", "room57_n.png"}, 0.1f)));
            any = true;
        }
        if (any) return;
    }
}

void roomScene::removeBankerFlags() {
    unschedule(&roomScene::playBankerTick);
    for (int tag = kCalledTag; tag < kDeclinedTag + kSeats; ++tag) removeChild(tag);
}

// The banker and the multiples.

void roomScene::onBankerConfirmed(const confirmBankerMsg& push) {
    audioManage::setAudio("banker2.mp3");
    mulOptions = push.multiples;
    bankerUid = push.bankerUid;
    buttons_->removeBeBankerChoose();
    if (bankerUid == me().uid) {
        clock_->startCountDown(push.seconds);
    } else {
        clock_->startCountDownBackground(push.seconds);
        if (me().playerStatus == kPlayerInHand) scheduleOnce(&roomScene::showMultiple, 0.5f);
    }
    removeBankerFlags();
    showTheBankerAnimation(bankerUid, true);
}

void roomScene::showTheBankerAnimation(int uid, bool animate) {
    const PosID pos = posOf(uid);
    if (pos == kNoPos) return;
    const Size half = geometry.boxSize * 0.5f;
    const Vec2 end = geometry.boxCenter(pos) + Vec2{isOnRight(pos) ? half.width : -half.width, -half.height};
    const auto showFlag = [this](Vec2 at) {
        removeChild(kBankerTag);
        return put(this, sprite("room59_n.png"), at, Anchor::Bottom, {.z = 1, .tag = kBankerTag});
    };
    if (!animate) {
        showFlag(end);
        return;
    }

    // The stamp has the flag's tag, so that whatever would remove the flag also stops it from coming.
    removeChild(kBankerTag);
    Sprite* stamp = sprite("room56_n.png");
    const Vec2 start = geometry.markerCenter(pos, stamp->size());
    put(this, stamp, start, {.tag = kBankerTag})->setScale(1.4f);
    stamp->run(act::sequence({act::scaleTo(0.3f, 0.7f), act::scaleTo(0.1f, 1),
                              act::call([=] { showFlag(start)->run(act::moveTo(0.5f, end)); })}));
}

void roomScene::showMultiple() {
    buttons_->showMulChoose();
    clock_->showCountDown();
}

void roomScene::onMultiple(const setMulMsg& push) {
    if (push.uid == me().uid) buttons_->removeMulChoose();
    showMulNum(push.uid, push.multiple);
}

void roomScene::showMulNum(int uid, int multiple) {
    const PosID pos = posOf(uid);
    if (pos == kNoPos) return;
    const Vec2 foot = pos == kOwnPos
                          ? geometry.boxCenter(pos) + Vec2{0, geometry.boxSize.height / 2 + 30}
                          : geometry.cardOrigin(pos) + Vec2{(isOnRight(pos) ? 2 : 3) * geometry.cardGap,
                                                            geometry.getCardSize(pos).height};
    const int tag = kMultipleTag + getSeatIdByUid(uid);
    removeChild(tag);
    put(this, numberWithUnit(multiple, "room63_n.png", {19, 29}, "room67_n.png"), foot, Anchor::Bottom,
        {.tag = tag});
}

void roomScene::removeMulNums() {
    for (int seat = 0; seat < kSeats; ++seat) removeChild(kMultipleTag + seat);
}

// Picking and opening.

void roomScene::onLastCards(const openMyCardMsg& push) {
    if (me().playerStatus != kPlayerInHand) return;
    unschedule(&roomScene::showMultiple);
    buttons_->resetOpmanage();
    me().cards[3] = push.card4;
    me().cards[4] = push.card5;
    cards_->openMyLeftCard();
    startPicking();
    clock_->startCountDown(push.seconds);
    showBigCardType(getCardtype());
}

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
    if (child(kChooseBarTag)) return;
    put(this, make<ChooseBar>(), geometry.aboveMyCards(24), Anchor::Bottom, {.tag = kChooseBarTag});
}

CardType roomScene::getCardtype() const {
    auto hand = me().cards;
    for (cardCode& card : hand)
        if (!isCard(card)) card = 0;
    return GameLogic::GetCardType(hand.data(), kHandSize);
}

bool roomScene::isChosen(cardCode code) const {
    return code != 0 && std::count(chooseCards.begin(), chooseCards.end(), code) > 0;
}

bool roomScene::hasChosenThree() const {
    return std::count(chooseCards.begin(), chooseCards.end(), 0) == 0;
}

void roomScene::chooseCard(cardCode code) {
    if (!hasChosenThree()) *std::find(chooseCards.begin(), chooseCards.end(), 0) = code;
    showChosenCards();
    const CardType type = getCardtype();
    if (hasChosenThree() && sumOf(chooseCards) % 10 == 0) return showChooseResult(type);
    if (hasChosenThree() && type == CardTypeNoBull) return showNoBull();
    showBigCardType(type);
}

void roomScene::unChooseCard(cardCode code) {
    std::replace(chooseCards.begin(), chooseCards.end(), code, cardCode{0});
    showChosenCards();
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

void roomScene::showBigCardType(int type) {
    if (isBigCardType(type)) return showChooseResult(type);
    buttons_->showBullAndTipsBtn(false);
}

void roomScene::showResultText(std::string_view text, bool bull) {
    if (auto* bar = child<ChooseBar>(kChooseBarTag)) bar->showResult(text);
    buttons_->showBullAndTipsBtn(bull);
}

void roomScene::onHint(const getTipsMsg& reply) {
    me().coins = reply.coins;
    me().tips = reply.tips;
    updateAllPlayerMoney();
    if (reply.cost > 0) showTipsCost(reply.cost);
    if (!cards_->isTouchEnabled()) return;  // The hand was opened while the hint was on its way.
    cards_->unChooseAllCard();
    for (size_t i = 0; i < chooseCards.size(); ++i) cards_->showChooseCard(reply.cards[i]);
}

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
        stopPicking();
        me().cards = push.cards;
        cards_->resortMyChooseCard(push.cardType);
    } else if (userdata* player = findPlayer(push.uid)) {
        player->cards = push.cards;
        cards_->openOtherPlayerCard(*player, push.cardType);
    }
}

// The settlement.

void roomScene::onSettlement(const gameOverMsg& push) {
    clock_->removeCountDown();
    scheduleOnce(&roomScene::gameoverManage, kClearSeconds);
    push.status.applySplit();
    if (me().playerStatus == kPlayerFinished) scheduleOnce(&roomScene::readycmd, kAutoReadySeconds);

    removeMulNums();  // The amounts float up to where they stand.
    for (const gameOverMoneyInfo& outcome : push.results) {
        settlement_->showGetMoney(outcome.uid, outcome.winCoins);
        if (userdata* player = findPlayer(outcome.uid)) {
            player->coins = outcome.coins;
            player->games = outcome.games;
            player->wins = outcome.wins;
        }
    }
    showTaskRewards(push);
    me().coupons = push.coupons;
    boardTask = {push.boardDone, push.boardNeeded};
    updateAllPlayerMoney();
    if (topBarShowCount < kTopBarShowings) {
        buttons_->showTopBar();
        ++topBarShowCount;
    }
}

void roomScene::showTaskRewards(const gameOverMsg& settlement) {
    const bool board = settlement.boardTaskDone == 1;
    const bool cardType = settlement.cardTaskDone == 1;
    if (roomKind != kMatchedRoom || (!board && !cardType)) return;
    tasks_->showTaskCpt(settlement);

    const auto rain = [this](const char* effect, int tag) {
        removeChild(tag);
        put(this, make<Particles>(effect), screenAt(Anchor::Top) + Vec2{0, 100},
            {.z = kOverlayZ, .tag = tag});
    };
    const bool boardCoupons = board && settlement.boardRewardKind == gameOverMsg::kCouponReward;
    if (board && !boardCoupons) rain("moneyAnim.plist", kCoinRainTag);
    if (cardType || boardCoupons) rain("rollAnim.plist", kCouponRainTag);
}

void roomScene::readycmd() {
    sendMessage<readyMsg>();
}

// Clears the table of a hand, and of all that was still to come of it.
void roomScene::gameoverManage() {
    unschedule(&roomScene::gameoverManage);
    unschedule(&roomScene::showMultiple);
    chooseCards = {};
    buttons_->resetOpmanage();
    clock_->removeCountDown();
    cards_->resetCardManage();
    removeBankerFlags();
    for (const int tag : {kChooseBarTag, kCoinRainTag, kCouponRainTag, kBankerTag}) removeChild(tag);
    removeMulNums();
    tasks_->resetTaskbg();
    tasks_->showBoardTaskInfo(boardTask);
}

}  // namespace niu
