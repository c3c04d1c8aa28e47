// How a hand at the five-seat table begins and ends: the deal, the settlement and the clearing.

#include "app/myinfo.h"
#include "engine/scene/particles.h"
#include "net/message_factory.h"
#include "net/messages/table_messages.h"
#include "tables/five_seat/card_manage.h"
#include "tables/five_seat/count_down_manage.h"
#include "tables/five_seat/op_manage.h"
#include "tables/five_seat/room_scene.h"
#include "tables/five_seat/settlement_manage.h"
#include "ui/toast.h"

namespace niu {
namespace {

// Shorter than kAutoReadySeconds, so the old hand is off the table before the ready message goes
// out.
constexpr float kClearSeconds = 3;
constexpr float kAutoReadySeconds = 5;
/// The top bar comes down after this many settlements, to show a newcomer where it is.
constexpr int kTopBarShowings = 3;

}  // namespace

void roomScene::onHandMessage(Message& message) {
    // This and the next line come before the check for failure, so the bar and the clock go away
    // even when the message only brings an error text.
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

void roomScene::onDeal(const startGameMsg& push) {
    cardTypeTask = {push.taskText, push.taskReward};
    setBaseStake(push.baseStake);
    tasks_->showTaskInfo(cardTypeTask);
    // A deal may arrive before the delayed clearing of the last hand has run. Clearing here, ahead
    // of the dealing, removes what is left and cancels that delayed run; later in this method it
    // would take away the new cards and the new count.
    gameoverManage();
    buttons_->removeReadyFlag();
    if (me().playerStatus == kPlayerInHand) buttons_->removeStartBtn();
    // Has to be set before the dealing, which goes by the players of the hand.
    handPlayers = push.players;
    cards_->licensingAllPlayers();
    clock_->startCountDownBackground(push.seconds);
}

void roomScene::onSettlement(const gameOverMsg& push) {
    clock_->removeCountDown();
    // The result stays in view for three seconds, unless the next deal clears it sooner.
    scheduleOnce(&roomScene::gameoverManage, kClearSeconds);
    push.status.applySplit();
    if (me().playerStatus == kPlayerFinished) scheduleOnce(&roomScene::readycmd, kAutoReadySeconds);

    for (const gameOverMoneyInfo& outcome : push.results) {
        settlement_->showGetMoney(outcome.uid, outcome.winCoins);
        // Someone without a record here has nothing to update, but the winnings are still handed
        // on to be shown.
        if (userdata* player = findPlayer(outcome.uid)) {
            player->coins = outcome.coins;
            player->games = outcome.games;
            player->wins = outcome.wins;
        }
    }
    showTaskRewards(push);
    me().coupons = push.coupons;
    boardTask = {push.boardDone, push.boardNeeded};
    // Runs after the loop and the coupons, so that it works from the new amounts.
    updateAllPlayerMoney();
    if (topBarShowCount < kTopBarShowings) {
        buttons_->showTopBar();
        ++topBarShowCount;
    }
}

void roomScene::showTaskRewards(const gameOverMsg& settlement) {
    const bool board = settlement.boardTaskDone == 1;
    const bool cardType = settlement.cardTaskDone == 1;
    // Outside a matched room nothing is shown, even if a task is reported as done.
    if (roomKind != kMatchedRoom || (!board && !cardType)) return;
    tasks_->showTaskCpt(settlement);

    const auto rain = [this](const char* effect, int tag) {
        // Replaces a rain of the same kind that is still falling. The tags also let gameoverManage
        // stop it.
        removeChild(tag);
        put(this, make<Particles>(effect), screenAt(Anchor::Top) + Vec2{0, 100},
            {.z = kOverlayZ, .tag = tag});
    };
    // A board task paid in coupons together with a finished card task gives a single coupon rain.
    // Paid otherwise, it gives the coin rain beside the coupon rain.
    const bool boardCoupons = board && settlement.boardRewardKind == gameOverMsg::kCouponReward;
    if (board && !boardCoupons) rain("moneyAnim.plist", kCoinRainTag);
    if (cardType || boardCoupons) rain("rollAnim.plist", kCouponRainTag);
}

void roomScene::readycmd() {
    sendMessage<readyMsg>();
}

// Clears the table of a hand, and of all that was still to come of it.
void roomScene::gameoverManage() {
    // When called straight from a deal this drops the delayed call, which would otherwise wipe the
    // new hand. The next line does the same for multiples that were still due from the old one.
    unschedule(&roomScene::gameoverManage);
    unschedule(&roomScene::showMultiple);
    chooseCards = {};
    buttons_->resetOpmanage();
    clock_->removeCountDown();
    cards_->resetCardManage();
    removeBankerFlags();
    // Removing the banker's tag also takes away a stamp in the middle of its animation, and the
    // flag it would have brought.
    for (const int tag : {kChooseBarTag, kCoinRainTag, kCouponRainTag, kBankerTag}) removeChild(tag);
    removeMulNums();
    tasks_->resetTaskbg();
    // Comes after the reset, and shows the progress that the last settlement stored.
    tasks_->showBoardTaskInfo(boardTask);
}

}  // namespace niu
