/*
 * Turns the server's messages into the state and display of the round. onMessage picks a handler
 * by command; the handler drops what failed or is not meant for this player, stores the new values
 * in the table and me(), and then calls the update methods or the chip, card and clock managers. A
 * round goes from onStatus through the bets to onGameOver, whose results appear as the cards are
 * shown. After a reconnection onLogin asks for a snapshot, and onSnapshot rebuilds the table from
 * it without relying on earlier messages.
 */
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/core/random.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "services/audio_manage.h"
#include "shop/bankrupt_buy_view.h"
#include "shop/shop_model.h"
#include "tables/hundred/hundred_scene.h"
#include "tables/hundred/playerlist.h"
#include "ui/alert_view.h"
#include "ui/news.h"
#include "ui/speaker.h"
#include "ui/toast.h"

namespace niu {
namespace {

// Result codes told apart by value. In onSnapshot a reply of -3 is just toasted and the player
// stays, while a failed reply of -2 ends the visit.
enum Refusal { kLastFatalSnapshot = -2, kBelowMultiple = -15 };

/// An opening that ends sooner is not worth showing.
constexpr int kLastSecondsOfOpening = 2;

// Used as format strings with the banker's nickname as the sole argument, so a new line needs
// exactly one %s. The choice follows the array's size, so nothing else has to change.
constexpr std::array kAnnouncements = {
    "系统消息：%s上庄咯，抢庄抢钱抢金币，斗天斗地斗庄家！",
    "系统消息：%s上庄咯，葡萄美酒夜光杯，天地玄黄随便追",
    "系统消息：%s上庄咯，撑死胆大的，饿死胆小的！天地玄黄随便押",
    "系统消息：%s上庄咯，庄家不是万能的，但不押注是万万不能的！",
};

// The handlers that use this return before touching any state, so a failed push or one with
// another table's status leaves the round as it was.
bool isForMe(const Message& push, const StatusBlock& status) {
    return !push.failed() && status.isMine();
}

// Without an open queue panel there is nothing to refresh, and bankerBtnClicked asks for the list
// anyway when it opens one.
void refreshOpenQueue() {
    if (playerlist::getBankerInstance()) sendMessage<hGetBankerList>();
}

void offerCoins(const std::string& reason) {
    shop().buyRoomMostExpensiveGoods(reason);
}

}  // namespace

// Commands without a case are ignored. The three list replies share onList, which tells them apart
// by command once it has dealt with failure.
void roomHScene::onMessage(Message& message) {
    switch (message.cmd) {
        case loginlobbyMsg::kId: return onLogin(message);
        case hstatusPush::kId: return onStatus(message.as<hstatusPush>());
        case hPlayerBetInfo::kId: return onOthersBets(message.as<hPlayerBetInfo>());
        case hKickoutBanker::kId: return onBankerRemoved(message.as<hKickoutBanker>());
        case hChangeBanker::kId: return onBankerChanged(message.as<hChangeBanker>());
        case hReqBeBanker::kId: return onApplied(message.as<hReqBeBanker>());
        case hCancleBeBanker::kId: return onCancelled(message);
        case hUserBet::kId: return onOwnBet(message.as<hUserBet>());
        case hGameOver::kId: return onGameOver(message.as<hGameOver>());
        case getTableInfoMsg::kId: return onSnapshot(message.as<getTableInfoMsg>());
        case hGetBankerList::kId:
        case hGetLuShu::kId:
        case hGetPlayer::kId: return onList(message);
        case PushSpeakerMsg::kId: return showLoudspeakerLine(message.as<PushSpeakerMsg>());
        case chatMsg::kId: return onChat(message.as<chatMsg>());
        case hPushNewMoney::kId: return onBalance(message.as<hPushNewMoney>());
        case kickoutGameMsg::kId: return onKicked(message.as<kickoutGameMsg>());
    }
}

void roomHScene::onChat(const chatMsg& line) {
    if (line.failed() || line.kind != chatMsg::kText) return;
    chat_->showReceiveMsgInHundred(line.content, {width() / 2 + 100, frameHeight_ - 50});
}

void roomHScene::onBalance(const hPushNewMoney& push) {
    if (push.failed() || push.uid != me().uid) return;
    me().coins = push.coins;
    updateMyInfo();
}

void roomHScene::onKicked(const kickoutGameMsg& push) {
    if (push.failed()) return;
    // Applied whoever was kicked out; leaving is for the player named by kickedUid.
    push.status.applySplit();
    if (push.kickedUid == me().uid) leaveWith(push.text);
}

// The table stays until the player confirms the alert, and turnToLobby then does the leaving.
void roomHScene::leaveWith(const std::string& text) {
    AlertView::create()->setPositiveButton([this] { turnToLobby(); })->show(text, this);
}

// Nothing is drawn from this reply. It settles whether the seat still exists, and the snapshot it
// asks for brings the state of the round.
void roomHScene::onLogin(const Message& reply) {
    if (reply.failed()) return leaveWith(reply.text);
    if (reply.result != kStillSeated) return leaveWith("桌子不存在");
    if (me().roomId == kHundredRoomId) sendMessage<getTableInfoMsg>();
}

void roomHScene::onStatus(const hstatusPush& push) {
    if (!isForMe(push, push.status)) return;
    // Comes before me().tableStatus is read below, so that the branches act on the pushed status
    // and not on the one before.
    push.status.applyByUserId();
    seconds_ = push.seconds;

    const int status = me().tableStatus;
    if (status == kHundredIdle) {
        resetAll();
        // The result panel, which otherwise does this, may have been cut off.
        updateMyInfo();
        updateBankerInfo();
        offerBankruptcyAid();
    } else if (status == kHundredBetting) {
        audioManage::playEffect("audio_start.mp3");
        showTips();
    }
    // A banker may ask to step down between rounds only. For other players the buttons are left
    // alone, so someone waiting in the queue keeps the button to cancel.
    if (bankerIsMe()) changeBankerBtn(status == kHundredIdle ? kMayCancel : kMustStay);
    clock_->startCountDown(seconds_, status);
}

// Runs at each idle status, hence the check for an offer already on screen, without which they
// would pile up. takeRelief clears bankruptOfferAllowed_ once the day's relief is used up.
void roomHScene::offerBankruptcyAid() {
    if (!me().isBankrupt() || !bankruptOfferAllowed_ || !globals().bankruptPayOpen ||
        child(kBankruptOfferTag))
        return;
    add(BankruptBuyView::create(), {.z = kOverlayZ, .tag = kBankruptOfferTag})->showProduct();
}

void roomHScene::onOthersBets(const hPlayerBetInfo& push) {
    if (!isForMe(push, push.status)) return;
    // The push carries the totals themselves, so they replace the old ones, and a missed push is
    // made good by the next. The single bets serve just to throw chips.
    areaTotals_ = push.areaTotals;
    updateAllBetInfo();
    // An area outside the range is skipped, since getRandPosBy would read areaRects_ out of
    // bounds: area 0 would give index -1.
    for (const hbetInfo& bet : push.bets)
        if (bet.area >= 1 && bet.area <= kHundredAreas) chips_->chipIn(bet.amount, getRandPosBy(bet.area));
    audioManage::setAudio("audio_raise.mp3");
}

void roomHScene::onOwnBet(const hUserBet& reply) {
    // Checked ahead of failed(), as these two refusals lead to the shop and not to a plain toast.
    // The chip buttons are reset first, because no bet was placed.
    if (reply.result == kShortOfCoinsToBet || reply.result == kBelowMultiple) {
        chips_->resetEnable();
        return offerCoins(reply.result == kShortOfCoinsToBet
                              ? formatted("您的金币不足%d,无法下注", minBet_)
                              : formatted("金币不足，您身上携带的金币至少为您下注金币的%d倍。",
                                          globals().hundredCoinMultiple));
    }
    if (reply.failed()) return toast(reply.text);
    if (reply.uid != me().uid || !reply.status.isMine()) return;

    reply.status.applyByUserId();
    // The reply holds the balance and the bets as they stand after this bet, so they are taken
    // over and not added up. They are stored before the update methods read them.
    me().coins = reply.myCoins;
    ownBets_ = reply.myBets;
    areaTotals_ = reply.areaTotals;
    updateAllBetInfo();
    updateMyBetInfo();
    updateMyInfo();
    audioManage::setAudio("audio_raise.mp3");
    chips_->chipIn(reply.amount, {reply.x, reply.y});
}

// The coins on screen wait for the result panel, so that they do not give the cards away.
void roomHScene::onGameOver(const hGameOver& push) {
    if (!isForMe(push, push.status)) return;
    push.status.applyByUserId();
    // The hands must be in place before the cards are dealt, as they are read from here through
    // hand() and getCardValue(). showOneResult needs them too, along with the totals.
    hands_ = push.hands;
    ownTotal_ = push.myTotal;
    stake_ = push.stake;
    me().coins = push.myCoins;
    bankerTotal_ = push.bankerTotal;
    banker_.coins = push.bankerCoins;
    banker_.bankerTimes = push.bankerRounds;
    cards_->licensingAllPlayers();
    chips_->updateBankerTime(push.bankerRounds);
}

void roomHScene::onBankerRemoved(const hKickoutBanker& push) {
    if (push.failed()) return;
    if (push.uid == me().uid) {
        toast(push.text);
        // A player who still holds the seat keeps the present buttons until onBankerChanged names
        // a successor. One who was merely queued may apply again.
        if (!bankerIsMe()) changeBankerBtn(kMayApply);
    }
    refreshOpenQueue();
}

void roomHScene::onBankerChanged(const hChangeBanker& push) {
    if (push.failed()) return toast(push.text);
    // Read before setInfo overwrites banker_, as it is the one way to notice that this player has
    // just lost the seat. When the seat passes between two others, neither branch runs and a
    // pending application stays cancellable.
    const bool wasBanker = bankerIsMe();
    banker_.setInfo(push.banker);
    if (bankerIsMe()) {
        chips_->hideAllBtn();
        changeBankerBtn(kMayCancel);
    } else if (wasBanker) {
        chips_->showAllBtn();
        changeBankerBtn(kMayApply);
    }
    switchBanker();
    refreshOpenQueue();
}

// Expects the new banker in banker_ already. The old seat narrows for 0.1 seconds before
// showBanker replaces it. If no seat has been drawn yet, this part is skipped, and showBanker
// draws the current banker on entry.
void roomHScene::switchBanker() {
    if (Node* seat = child(kBankerTag))
        seat->run(act::sequence({act::scaleTo(0.1f, 0.01f, 1), act::call([this] { showBanker(); })}));
    updateBankerInfo();
    speaker::showContent(formatted(kAnnouncements[randomBelow(kAnnouncements.size())], banker_.nickname),
                         speaker::kYellowType, true);
}

void roomHScene::onApplied(const hReqBeBanker& reply) {
    if (reply.uid != me().uid) return;
    if (reply.result == kShortOfCoins)
        return offerCoins(formatted("您的金币为%lld,需要%lld金币才能上庄", me().coins, coinsToBeBanker_));
    if (reply.failed()) return toast(reply.text);
    toast("申请上庄成功，请查看上庄列表");
    sendMessage<hGetBankerList>();
    changeBankerBtn(kMayCancel);
}

void roomHScene::onCancelled(const Message& reply) {
    if (reply.failed()) return toast(reply.text);
    toast("申请下庄成功");
    // A banker's request does not vacate the seat by itself: the seat passes with hChangeBanker,
    // so until then the mode remains kMayCancel.
    changeBankerBtn(bankerIsMe() ? kMayCancel : kMayApply);
    refreshOpenQueue();
}

void roomHScene::onList(Message& reply) {
    if (reply.failed()) return toast(reply.text);
    if (reply.cmd == hGetBankerList::kId) {
        // Posts an update for the emptied list, and a second one follows when the new list is in.
        clearBankerData();
        bankerQueue_ = reply.as<hGetBankerList>().players;
        post(kUpdateBankerList);
    } else if (reply.cmd == hGetLuShu::kId) {
        clearScoreData();
        history_ = reply.as<hGetLuShu>().rounds;
        post(kUpdateHistory);
    } else {
        const auto& page = reply.as<hGetPlayer>();
        // Rounds up to whole pages. If a page held 20 players, 41 would give (41 + 19) / 20 = 3
        // pages and 0 would give none.
        standingPages_ = (page.total + hGetPlayer::kPageSize - 1) / hGetPlayer::kPageSize;
        // Pages are appended, unlike the other two lists, which are replaced. getPlayerList
        // therefore empties the list before it asks for a first page.
        standingPlayers_.insert(standingPlayers_.end(), page.players.begin(), page.players.end());
        post(kUpdateStandingList);
    }
}

void roomHScene::onSnapshot(const getTableInfoMsg& reply) {
    if (reply.result < kLastFatalSnapshot) return toast(reply.text);
    if (reply.failed()) return leaveWith(reply.text);
    if (reply.result != kHundredTableResult) return;

    // Whole rounds may have gone by since the last message.
    const int status = me().tableStatus;
    // Has to come before the assignments below, since it zeroes the bets and totals they fill in.
    // During an opening it is left out.
    if (status == kHundredIdle || status == kHundredBetting) resetAll();
    seconds_ = reply.seconds;
    me().coins = reply.myCoins;
    minBet_ = reply.minBet;
    coinsToBeBanker_ = reply.coinsToBeBanker;
    ownBets_ = reply.myBets;
    areaTotals_ = reply.areaTotals;
    restoreBanker(reply.banker);
    clock_->startCountDown(seconds_, status);
    updateMyInfo();
    updateMyBetInfo();
    updateAllBetInfo();
    // Needed in spite of resetAll, which an opening skips: otherwise the piles thrown next would
    // land on top of the chips already lying there.
    chips_->clearAllChip();
    for (int area = 1; area <= kHundredAreas; ++area) chips_->chipInAllMoney(areaTotals_[area - 1], area);

    // With 2 seconds left the cards are not shown any more, with 3 they are. The results are
    // stored past this point only, so a skipped opening leaves the previous ones alone.
    if (status != kHundredOpening || seconds_ <= kLastSecondsOfOpening) return;
    hands_ = reply.hands;
    ownTotal_ = reply.myTotal;
    bankerTotal_ = reply.bankerTotal;
    stake_ = reply.stake;
    removeChild(kResultPanelTag);
    cards_->resetCardNoShowAll();
    cards_->licensingAllPlayersNOMove();
}

// The quiet counterpart of switchBanker, without an announcement. The seat is redrawn only for a
// different banker, so that a snapshot with the same one does not replay the animation or fetch
// the picture again; the coins are refreshed in both cases.
void roomHScene::restoreBanker(const HbankerInfo& banker) {
    const int earlier = banker_.uid;
    banker_.setInfo(banker);
    if (banker_.uid != earlier) showBanker();
    updateBankerInfo();
    if (bankerIsMe()) {
        chips_->hideAllBtn();
        changeBankerBtn(me().tableStatus == kHundredIdle ? kMayCancel : kMustStay);
    } else if (earlier == me().uid) {
        chips_->showAllBtn();
        changeBankerBtn(kMayApply);
    }
}

}  // namespace niu
