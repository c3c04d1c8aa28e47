/*
 * Turns touches on the slot's buttons into changes of the stake, bets and settlements. The minus
 * and plus buttons follow the whole touch, because holding them repeats their step; the others act
 * when the finger lifts. New stakes go through setStake, which keeps the label in line with the
 * number.
 */
#include "app/myinfo.h"
#include "services/audio_manage.h"
#include "shop/shop_model.h"
#include "tables/flip_slot/room_slot_scene.h"
#include "ui/toast.h"

namespace niu {

void roomSlotScene::buttonClicked(Widget* sender, TouchPhase touch) {
    const int tag = sender->tag();
    if (tag == kMinusTag) return holdStakeButton(&roomSlotScene::subMoney, touch);
    if (tag == kPlusTag) return holdStakeButton(&roomSlotScene::addMoney, touch);
    if (touch != TouchPhase::Ended) return;
    if (tag == kQuickBuyTag) return buyGoods("");
    // The buttons keep their looks until a bet is answered, but a second tap must not stake again.
    if ((tag == kBetTag || tag == kMaximumTag) && phase_ != Phase::Betting) return;

    playClick();
    switch (tag) {
        case kBackTag: return askToLeave("游戏还没有结算，确定要离开吗");
        case kBetTag: return bet();
        case kSettleTag: return gameOver();
        case kMaximumTag: return stakeMaximum();
    }
}

// A short tap makes one step, on lifting. Holding repeats it every 0.1 seconds after the first
// half second. Moved is ignored, or a trembling finger would end the repeat.
void roomSlotScene::holdStakeButton(void (roomSlotScene::*step)(), TouchPhase touch) {
    if (touch == TouchPhase::Moved) return;
    // Comes before the phase check, so that lifting the finger stops the repeat even when betting
    // is over.
    unschedule(step);
    if (phase_ != Phase::Betting) return;
    if (touch == TouchPhase::Began) schedule(step, 0.1f, {.repeats = 9000, .delay = 0.5f});
    if (touch == TouchPhase::Ended) (this->*step)();
}

void roomSlotScene::subMoney() {
    audioManage::playEffect("addsub.mp3");
    if (stake > kStakeStep) return setStake(stake - kStakeStep);
    // Ends the repeat of a held button, so the toast isn't shown again and again.
    unschedule(&roomSlotScene::subMoney);
    toast("下注金额不能为0");
}

void roomSlotScene::addMoney() {
    audioManage::playEffect("addsub.mp3");
    const int64_t raised = stake + kStakeStep;
    if (me().coins < raised) {
        unschedule(&roomSlotScene::addMoney);
        return buyGoods("下注金币大于您的携带金币。");
    }
    if (raised > kHighestStake) return toast("您的下注金额超过了最高限制");
    setStake(raised);
}

void roomSlotScene::stakeMaximum() {
    if (me().coins < kStakeStep) return buyGoods("您的金币不足。");
    // The integer division rounds down to a whole step: with a step of 1000, 12345 coins give
    // 12000. The check above keeps the result from being 0.
    setStake(std::min(me().coins / kStakeStep * kStakeStep, kHighestStake));
}

void roomSlotScene::setStake(int64_t amount) {
    stake = amount;
    updateBetMoneyLB();
}

void roomSlotScene::buyGoods(const std::string& reason) {
    shop().buyRoomMostExpensiveGoods(reason);
}

}  // namespace niu
