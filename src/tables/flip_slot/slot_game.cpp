/*
 * Takes a game from the bet through the changes to the settlement. A reply to a bet or change
 * stores the new hand and starts the reels, and onReelsAtRest later shows that hand and offers the
 * next step. phase_ ties the replies to the request that is awaited, and resetOpBtn brings
 * everything back to betting.
 */
#include "app/myinfo.h"
#include "shop/reply_effects.h"
#include "shop/shop_model.h"
#include "tables/flip_slot/room_slot_scene.h"
#include "ui/speaker.h"
#include "ui/toast.h"

namespace niu {
namespace {

enum Result { kTooFewCoins = -1, kFailed = 0 };

constexpr float kAutoSettleSeconds = 2;

/// 0, which shows a back, for a number that is no card.
cardCode cardAt(const Json::Value& parent, std::string_view key) {
    const int code = json::getInt(parent, key);
    return isCard(code) ? static_cast<cardCode>(code) : 0;
}

}  // namespace

void roomSlotScene::bet() {
    if (me().coins < enterMinMoney)
        return buyGoods(formatted("掀卡宝的金币限制是%d,您的金币不足", enterMinMoney));
    // The minimum is checked first, then the stake itself. Coins are not deducted here, as the new
    // amount comes with the reply.
    if (me().coins < stake) return buyGoods("下注金币大于您的携带金币，是否购买金币？");
    phase_ = Phase::BetSent;
    callApi(kBet, json::object({{"betMoney", static_cast<double>(stake)}}));
}

void roomSlotScene::exchangeClicked(Widget* sender) {
    if (changesLeft < 1) return;
    // Locks all five buttons, so that one change is under way at a time. They come back when the
    // reel rests or the change is refused.
    setExchangeEnable(false);
    phase_ = Phase::ChangeSent;
    // Tag 102 means reel 2, the third card. It is stored because onChange and onReelsAtRest need
    // it after the request has gone.
    changingReel = sender->tag() - kFirstChangeTag;
    callApi(kChangeCard, json::object({{"betMoney", static_cast<double>(stake)},
                                       {"unsetCard", int{reelWindow->getResultValue(changingReel)}}}));
}

void roomSlotScene::httpReqSuccess(const httpRspMsg& reply) {
    if (!reply.ok) return httpReqError(reply);
    // A bet or change reply counts only in the phase that waits for it: a change answered after a
    // settlement finds Betting and is dropped. A settlement is taken in any phase.
    if (reply.tag == kBet && phase_ == Phase::BetSent) return onBet(reply);
    if (reply.tag == kChangeCard && phase_ == Phase::ChangeSent) return onChange(reply);
    if (reply.tag == kSettlement) onSettlement(reply);
}

void roomSlotScene::httpReqError(const httpRspMsg& reply) {
    if (reply.tag == kBet && phase_ == Phase::BetSent) phase_ = Phase::Betting;
}

void roomSlotScene::onBet(const httpRspMsg& reply) {
    if (!reply.done()) {
        resetOpBtn();
        return toast(reply.result() == kTooFewCoins ? "金币没有达到下注限制" : "下注出错，请稍候重试");
    }
    takeHand(reply.data);
    startSetting();
    const Json::Value& dealt = json::getObject(reply.data, "cardInfo");
    SlotReels::Hand cards;
    // The reply counts from 1, so c1 to c5 fill reels 0 to 4.
    for (int reel = 0; reel < kHandSize; ++reel) cards[reel] = cardAt(dealt, formatted("c%d", reel + 1));
    reelWindow->startOpenCard(cards);
    lights_->startShining();
}

void roomSlotScene::onChange(const httpRspMsg& reply) {
    if (!reply.done()) return onChangeRefused(reply);
    takeHand(reply.data);
    // No settling while the card turns. showHand makes the button active again.
    settleButton_->setActive(false);
    reelWindow->changeCard(changingReel, cardAt(reply.data, "newCard"));
    lights_->startShining();
    // Just an accepted change is counted, so a refused one leaves the number as it was.
    --changesLeft;
    updateExchangeTime();
}

void roomSlotScene::onChangeRefused(const httpRspMsg& reply) {
    if (reply.result() == kFailed) {
        slotStatus = json::getInt(reply.data, "status");
        // The server has already closed this game, so the coins are fetched anew and betting opens
        // again instead of another change.
        if (slotStatus == kSettled) {
            shopModel::updateUserInfoSilently();
            return resetOpBtn();
        }
    }
    phase_ = Phase::Playing;
    setExchangeEnable(true);
    reply.result() == kTooFewCoins ? buyGoods("您的金币不足，无法换牌") : toast("换牌失败，稍候重试");
}

void roomSlotScene::onSettlement(const httpRspMsg& reply) {
    // The game stays as it is, and the player can try to settle again.
    if (!reply.done()) return settleButton_->setActive(true);
    prize = 0;
    slotStatus = json::getInt(reply.data, "status");
    // The coins text waits for the count-up to go away.
    takeCoins(reply.data);
    // The late answer to a second tap on the settle button must not lose the next game's bet.
    if (phase_ != Phase::BetSent) resetOpBtn();
    showResult(json::getInt64(reply.data, "betSum"), json::getInt64(reply.data, "rewardMoney"));
}

// The coins are shown at once, but handType and prize are only stored, and showHand brings them
// out after the reels stop, so the result doesn't precede the cards.
void roomSlotScene::takeHand(const Json::Value& data) {
    phase_ = Phase::Playing;
    handType = json::getInt(data, "cardType");
    slotStatus = json::getInt(data, "status");
    prize = json::getInt64(data, "rewardMoney");
    takeCoins(data);
    updateMyInfo();
}

void roomSlotScene::startSetting() {
    changesLeft = kChangesPerGame;
    // Marks the coming spin as the deal of the whole hand, which onReelsAtRest tells from a single
    // change by this value.
    changingReel = kAllReels;
    updateExchangeTime();
    setBettingEnable(false);
}

void roomSlotScene::resetOpBtn() {
    phase_ = Phase::Betting;
    // Or it would settle the next game.
    unschedule(&roomSlotScene::gameOver);
    setBettingEnable(true);
    showSettleButton(false);
    setExchangeEnable(false);
}

void roomSlotScene::onReelsAtRest() {
    // Before the phase check, so that the lights also stop for a game that is over.
    lights_->stopShining();
    if (phase_ != Phase::Playing) return;  // It was settled while the reel turned.
    changingReel == kAllReels ? afterOpenCardSetting() : afterExchangeSetting();
}

void roomSlotScene::afterOpenCardSetting() {
    showHand();
    offerChange();
}

void roomSlotScene::afterExchangeSetting() {
    showHand();
    // After the third change the count is 0 and the game settles itself in 2 seconds, unless
    // resetOpBtn cancels that first.
    changesLeft < 1 ? scheduleOnce(&roomSlotScene::gameOver, kAutoSettleSeconds) : offerChange();
}

void roomSlotScene::showHand() {
    showCowNum(handType);
    showSettleButton(true);
    updateResult();
}

void roomSlotScene::offerChange() {
    setExchangeEnable(true);
    topNotice(costs);
}

}  // namespace niu
