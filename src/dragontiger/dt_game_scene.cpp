/*
 * Runs the table's connection and hands its messages to the handlers of the scene. Entering opens
 * the socket, each connect logs in, and each reply sends the next request until a table snapshot
 * arrives and the loading sign goes. The player's state lives in me(), so handlers store there
 * first and then call onUpdateUserInfo. Every way out goes through exitDTGame, and onExit releases
 * the connection.
 */
#include "dragontiger/dt_game_scene.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "dragontiger/net/dt_messages.h"
#include "dragontiger/views/dt_bet_area.h"
#include "dragontiger/views/dt_chat_pop.h"
#include "dragontiger/views/dt_chat_view.h"
#include "dragontiger/views/dt_chip_manager.h"
#include "dragontiger/views/dt_player_info_view.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "services/audio_manage.h"
#include "shop/quick_buy.h"
#include "shop/vip_purchase.h"
#include "ui/alert_view.h"
#include "ui/amounts.h"
#include "ui/loading.h"
#include "ui/navigation.h"
#include "ui/news.h"
#include "ui/speaker.h"
#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {
namespace {

/// The five-seat room whose quick-buy product is offered for bets.
constexpr size_t kBetOfferRoom = 1;

DTSocketManager* connection() {
    return DTSocketManager::getInstance();
}

}  // namespace

void DTGameScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    // Other parts change the coins as well, so the labels follow this event and not only the
    // table's own messages.
    observe(kUpdateMyInfo, &DTGameScene::onUpdateUserInfo);
    audioManage::playMusic("audio_back_music.mp3");
    onUpdateUserInfo();
    ownPicture_->setPicture(me().getImg());

    // A shop that covered the table may have opened the lobby connection, whose broadcasts are the same.
    SocketManager::releaseSocketManager();
    globals().dragonTigerMode = 1;
    // Taken away in onMessage when the table snapshot is answered, whether it succeeded or failed.
    Loading::show("正在同步数据", this);
    connection()->startSocket();

    static bool firstVisit = true;
    // The flag is static, so the tips appear once in a run of the program, not once for each
    // scene.
    if (std::exchange(firstVisit, false)) showTouchTips();
}

void DTGameScene::onExit() {
    audioManage::stopMusic();
    globals().dragonTigerMode = 0;
    DTSocketManager::releaseSocketManager();
}

void DTGameScene::onSocketConnected() {
    startHeartBeat();
    // Sent after every connect, so a connection that was lost and restored goes through the whole
    // chain in onSeatMessage again.
    sendMessage<DTLoginPacket>();
}

void DTGameScene::onSocketConnecting() {
    stopHeartBeat();
    toast("网络不稳定，正在重连...");
}

void DTGameScene::onSocketDisconnected() {
    stopHeartBeat();
    AlertView::create()->setPositiveButton([this] { reStartSocket(); })->showOne("连接游戏大厅失败,请重试！");
}

void DTGameScene::onResume() {
    // Does nothing for a player without a uid, or when the connection has survived.
    if (me().uid != 0 && !connection()->isConnected()) connection()->startSocket();
}

void DTGameScene::onPause() {
    connection()->disconnect();
}

void DTGameScene::reStartSocket() {
    connection()->reStartSocket();
}

void DTGameScene::startHeartBeat() {
    if (connection()->isConnected()) scheduleHeartBeat();
}

void DTGameScene::sendHeartBeat() {
    sendMessage<DTHeartBeatPacket>();
}

// A message can be handled more than once: a failure goes to onFailure, a success to the seat and
// table switches, and then either goes through the last switch. A banker's removal, for instance,
// first resets the buttons in onTableMessage and then shows its text below.
void DTGameScene::onMessage(Message& message) {
    if (message.failed()) {
        onFailure(message);
    } else {
        onSeatMessage(message);
        onTableMessage(message);
    }

    // Whatever the result.
    switch (message.cmd) {
        case DTKickoutBankerPacket::kId: return toast(message.text);
        // Kept out of onTableMessage because its handler treats failures itself, including the
        // offer to buy coins.
        case DTReqBeBankerPacket::kId: return handlerReqBeBanker(message.as<DTReqBeBankerPacket>());
        case DTGetTableInfoPacket::kId: return Loading::remove();
        case DTServerErrorPacket::kId: return alertAndLeave(message.text);
        case DTServerKickPacket::kId:
            // The notice may name another player, in which case nothing happens.
            if (message.as<DTServerKickPacket>().uid == me().uid) alertAndLeave(message.text);
            return;
    }
}

// Failures on the way to a seat end the visit, since there is no table to show. Those of single
// actions only give a notice or an offer, and a command not listed here passes silently.
void DTGameScene::onFailure(Message& message) {
    switch (message.cmd) {
        case DTLoginPacket::kId:
        case DTMatchPacket::kId:
        case DTLoginServerPacket::kId:
        case DTGetTableInfoPacket::kId: return alertAndLeave(message.text);
        case DTCancelBeBankerPacket::kId: return toast(message.text);
        case DTUserBetPacket::kId:
            // Only the shortage of coins leads to an offer. The minimum it quotes is the one from
            // the last table snapshot.
            if (message.result != kShortOfCoinsToBet) return toast(message.text);
            return offerQuickBuy(quickBuyProductAt(kBetOfferRoom),
                                 formatted("您的金币不足,需要%lld金币才能下注", minBetCoins_));
    }
}

void DTGameScene::onSeatMessage(Message& message) {
    switch (message.cmd) {
        case DTLoginPacket::kId:
            // A player who still has a seat goes straight to the snapshot. Anyone else takes the
            // longer way: match, then server login, then history and snapshot.
            sendMessage(message.result == kStillSeated ? DTGetTableInfoPacket::kId : DTMatchPacket::kId);
            return sendMessage<DTGetOnlineNumPacket>();
        case DTMatchPacket::kId: return sendMessage<DTLoginServerPacket>();
        case DTLoginServerPacket::kId:
            // Logins of other players arrive under the same command, and must not make this client
            // ask for the table again.
            if (message.as<DTLoginServerPacket>().uid != me().uid) return;
            sendMessage<DTGetLuShuPacket>();
            return sendMessage<DTGetTableInfoPacket>();
        case DTKickPacket::kId:
            if (message.as<DTKickPacket>().uid != me().uid) return;
            me().lobbyLoggedIn = false;
            return alertAndLeave(kKickedOutText);
    }
}

void DTGameScene::onTableMessage(Message& message) {
    switch (message.cmd) {
        case DTGetTableInfoPacket::kId: return handlerGetTableInfo(message.as<DTGetTableInfoPacket>());
        // The message is asked only for the seconds; updateClockStatus takes the phase from
        // me().tableStatus, which must be up to date by then.
        case DTTableStatusPacket::kId: return updateClockStatus(message.as<DTTableStatusPacket>().seconds);
        case DTUserBetPacket::kId: return handlerUserBet(message.as<DTUserBetPacket>());
        case DTPlayerBetPacket::kId: return handlerPlayerBet(message.as<DTPlayerBetPacket>());
        case DTGameOverPacket::kId: return handlerGameOver(message.as<DTGameOverPacket>());

        case DTChangeBankPacket::kId: return handlerChangeBank(message.as<DTChangeBankPacket>().banker);
        case DTKickoutBankerPacket::kId:
            // The removal of someone else leaves the player's own application as it stands.
            if (message.as<DTKickoutBankerPacket>().uid == me().uid) setApplied(false);
            return;
        case DTCancelBeBankerPacket::kId:
            if (message.as<DTCancelBeBankerPacket>().uid == me().uid) setApplied(false);
            return;

        case DTPushNewMoneyPacket::kId: {
            const auto& push = message.as<DTPushNewMoneyPacket>();
            // Without this test another player's balance would overwrite our own.
            if (push.uid != me().uid) return;
            me().coins = push.coins;
            return onUpdateUserInfo();
        }
        case DTServerSpeakPacket::kId: {
            const auto& push = message.as<DTServerSpeakPacket>();
            return speaker::showContent(push.content, push.kind == kPlayerLine ? speaker::kYellowType : 0,
                                        false);
        }
        case DTChatPacket::kId: {
            const std::string& line = message.as<DTChatPacket>().line;
            chatView_->addHistory(line);
            return DTChatPop::show(line, this);
        }
    }
}

void DTGameScene::httpReqSuccess(const httpRspMsg& reply) {
    // Replies to other requests can arrive here too and are ignored.
    if (!reply.is(kBuyVipMethod)) return;
    if (reply.result() != kVipBought)
        return toast(reply.result() == kVipTooDear ? "您的金币不足！" : "购买VIP失败");
    // The reply is adopted before onUpdateUserInfo, so that the refresh shows the state after the
    // purchase.
    adoptVip(reply);
    toast("购买VIP成功");
    onUpdateUserInfo();
}

// To be called after each change of me().coins: the label and the chips on offer both depend on
// it. It needs the nodes that the constructor makes.
void DTGameScene::onUpdateUserInfo() {
    ownCoins_->setText(abbreviatedAmount(me().coins));
    chipBar_->updateChips();
}

void DTGameScene::onMyHeadTouch() {
    // The card view takes a table player's record, so one is put together from me(). Fields not
    // named keep their defaults, and the banker's rounds are left out by the false.
    showCard({.uid = me().uid,
              .nickname = me().nickname,
              .coins = me().coins,
              .jsonInfo = me().profileJson,
              .picUrl = me().picUrl},
             false);
}

void DTGameScene::showCard(const DTplayerInfo& player, bool showBankerTimes) {
    add(make<DTPlayerInfoView>(player, showBankerTimes), {.z = kOverlayZ});
}

void DTGameScene::showChatView() {
    chatView_->show();
}

void DTGameScene::onBuyMoneyClick() {
    offerQuickBuy(quickBuyProductAt(kBetOfferRoom));
}

void DTGameScene::alertAndLeave(const std::string& text) {
    // The scene is left only when the button is pressed, so the player can read the reason first.
    AlertView::create()->setPositiveButton([this] { exitDTGame(); })->show(text);
}

void DTGameScene::onKeyReleased(Key key) {
    if (key == Key::Back) onBackClick();
}

void DTGameScene::onBackClick() {
    const auto hasOwnBet = [](const DTBetArea* betArea) { return betArea->hasOwnBet(); };
    // A banker counts as playing even without a bet, as the others' bets are against the bank.
    // With the connection up, either case refuses to leave; with it down, both may go.
    const bool playing = isBanker() || std::any_of(areas_.begin(), areas_.end(), hasOwnBet);
    // Without a server the round never ends, and the player could never leave.
    if (playing && connection()->isConnected()) return toast("您正在游戏，不能离开！");
    exitDTGame();
}

void DTGameScene::exitDTGame() {
    // Must be sent before the scene is replaced, because onExit releases the connection that
    // carries it.
    sendMessage<DTLeavePacket>();
    me().dtTableId = 0;
    me().lobbyLoggedIn = false;
    Transition::replaceSceneL(navigation().lobbyScene(kHundredLobby));
}

}  // namespace niu
