/*
 * Carries a round from the idle table through betting to the result. The phase is read from
 * me().tableStatus, and the clock counts locally between the server's updates. Bets are sent on a
 * touch but drawn only from the server's replies, which also bring the totals and the balance. At
 * the end a card view runs first, and its callback reveals the winner, the coins and the new
 * history entry.
 */
#include "app/myinfo.h"
#include "dragontiger/dt_game_scene.h"
#include "dragontiger/net/dt_messages.h"
#include "dragontiger/views/dt_bet_area.h"
#include "dragontiger/views/dt_chat_view.h"
#include "dragontiger/views/dt_chip_manager.h"
#include "dragontiger/views/dt_game_over_view.h"
#include "dragontiger/views/dt_info_view.h"
#include "dragontiger/views/dt_lushu_view.h"
#include "net/message_factory.h"
#include "services/audio_manage.h"
#include "tables/chips/chips.h"
#include "tables/chips/show_animation.h"
#include "ui/toast.h"

namespace niu {
namespace {

bool isBigChip(int64_t amount) {
    return showAnimation::typeOf(amount) != showAnimation::kNone;
}

void playBetAudio(bool bigChip) {
    audioManage::playEffect(bigChip ? "audio_raise_100w.mp3" : "haudio_raise.mp3");
}

}  // namespace

DTBetArea* DTGameScene::area(int side) const {
    // Area numbers also arrive from the server, so one out of range gives null, and the bet
    // handlers skip its chip.
    return side >= kDragon && side <= kTiger ? areas_[side - 1].get() : nullptr;
}

void DTGameScene::handlerGetTableInfo(const DTGetTableInfoPacket& snapshot) {
    onUpdateUserInfo();
    showTotals(snapshot.areaTotals, snapshot.figures);
    showOwnBets(snapshot.myBets);
    updateBanker(snapshot.banker);
    minBankerCoins_ = snapshot.minBankerCoins;
    minBetCoins_ = snapshot.minBetCoins;
    // Comes after the banker and the minimum are stored, since updateBankerControls, which it
    // calls, reads both.
    setApplied(snapshot.queued);
    updateClockStatus(snapshot.seconds);
}

void DTGameScene::updateClockStatus(int seconds) {
    updateBankerControls();
    switch (me().tableStatus) {
        case kDTIdle:
            clearTable();
            clockBox_->setPicture("longhu23_n.png");
            break;
        case kDTBetting:
            audioManage::playEffect("audio_start.mp3");
            clockBox_->setPicture("longhu21_n.png");
            break;
        case kDTOpening: clockBox_->setPicture("longhu22_n.png"); break;
    }
    clockSeconds_ = seconds;
    clock_->setText(std::to_string(seconds));
    // Drops any earlier timer, so that a new phase never counts twice a second. With 0 seconds
    // none is started, which keeps the count from going below 0.
    unschedule(&DTGameScene::updateClock);
    if (seconds > 0) schedule(&DTGameScene::updateClock, 1);
}

void DTGameScene::updateClock() {
    // Counts before it shows: from 3 the calls show 2, 1 and 0, and the last one stops the timer.
    clock_->setText(std::to_string(--clockSeconds_));
    if (me().tableStatus == kDTBetting && clockSeconds_ <= kAudibleSeconds)
        audioManage::playEffect("audio_count_down.mp3");
    if (clockSeconds_ == 0) unschedule(&DTGameScene::updateClock);
}

void DTGameScene::clearTable() {
    for (DTBetArea* betArea : areas_) betArea->clear();
}

// Whether it is time to bet and whether the coins suffice is for the server to say.
void DTGameScene::onBetRectTouch(DTSide side, Vec2 point) {
    // The bar chooses again after every change of coins, and has no choice only while it searches.
    if (chipBar_->getChooseMoney() == 0) return toast("您未选择筹码!");
    // Nothing is drawn yet. The chip appears in handlerUserBet, at the point that the reply
    // carries.
    sendMessage<DTUserBetPacket>([&](auto& request) {
        request.area = static_cast<int16_t>(side);
        request.amount = chipBar_->getChooseMoney();
        request.x = static_cast<int>(point.x);
        request.y = static_cast<int>(point.y);
    });
}

void DTGameScene::handlerUserBet(const DTUserBetPacket& reply) {
    playBetAudio(isBigChip(reply.amount));
    if (DTBetArea* betArea = area(reply.area)) betArea->addChip(reply.amount, {reply.x, reply.y});
    showTotals(reply.areaTotals, reply.figures);
    showOwnBets(reply.myBets);
    // The balance must be stored before onUpdateUserInfo, which takes both the label and the
    // choice of chips from it.
    me().coins = reply.myCoins;
    onUpdateUserInfo();
}

void DTGameScene::handlerPlayerBet(const DTPlayerBetPacket& push) {
    // One sound stands for the whole push, however many bets it holds; a single big chip is enough
    // to choose the louder file's branch.
    bool anyBigChip = false;
    for (const DTBetInfo& bet : push.bets) {
        if (DTBetArea* betArea = area(bet.area)) betArea->addChip(bet.amount, betArea->randomPoint());
        anyBigChip |= isBigChip(bet.amount);
    }
    playBetAudio(anyBigChip);
    showTotals(push.areaTotals, push.figures);
}

void DTGameScene::showTotals(const DTAmounts& totals, const DTAmounts& figures) {
    for (int i = 0; i < kDTAreas; ++i) areas_[i]->showTotal(totals[i]);
    infoView_->updateInfo(winTotal_, figures[0], figures[1], figures[2]);
}

void DTGameScene::showOwnBets(const DTAmounts& bets) {
    for (int i = 0; i < kDTAreas; ++i) areas_[i]->showOwnBet(bets[i]);
}

// The new balance is not shown before the cards are, since it would give the result away.
void DTGameScene::handlerGameOver(const DTGameOverPacket& push) {
    chatView_->hide();
    // A total at the limit of its type stays there instead of overflowing.
    winTotal_ = saturatingAdd(winTotal_, push.myWin);
    me().coins = push.myCoins;
    const DTSide winner = winningSide(push.winner);
    // The winner and the amount are copied into the callback because push is only a reference, and
    // the view calls back after this handler has returned.
    add(make<DTGameOverView>(push.dragonCard, push.tigerCard, winner, push.myWin,
                             [this, winner, win = push.myWin] { notifyOver(winner, win); }));
}

void DTGameScene::notifyOver(DTSide winner, int64_t ownWin) {
    // Used without a null test, so winner must be one of the three sides.
    area(winner)->lightUp();
    onUpdateUserInfo();
    // The flags tell whether there was a result of one's own and whether it was a gain: 500 gives
    // true and true, -500 true and false, 0 false and false.
    road_->addHistory(winner, ownWin != 0, ownWin > 0);
}

}  // namespace niu
