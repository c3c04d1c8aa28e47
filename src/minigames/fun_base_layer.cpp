/*
 * Drives a table's session from broadcasts: a new connection leads to a login, the login to a
 * match or a snapshot request, a match to a seat, and a seat or snapshot to initTable and then
 * upAllBets. Socket events start and stop the heartbeat along the way. Both ways out go through
 * stopPlaying, which drops observers and timers before it releases the connection and the states
 * of both tables.
 */
#include "minigames/fun_base_layer.h"

#include "app/broadcasts.h"
#include "minigames/fruit_table_bean.h"
#include "minigames/fun_message_factory.h"
#include "minigames/horse_table_bean.h"
#include "minigames/messages/fun_messages.h"
#include "services/audio_manage.h"
#include "ui/alert_view.h"
#include "ui/navigation.h"
#include "ui/news.h"
#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {
namespace {

// showTime compares before it decrements, so 3, 2, 1 and 0 each make a sound.
constexpr int kFirstTickingSecond = 3;

FunSocketManager& connection() {
    return *FunSocketManager::getInstance();
}

void requestTableInfo() {
    sendFunMessage<FunGetTableInfPacket>();
}

}  // namespace

FunBaseLayer::FunBaseLayer(FunTableBean& table)
    : table_(table), speakerBanner(put(this, make<FuritSpeaker>(), screenAt(Anchor::Top), {.z = kBannerZ})) {}

void FunBaseLayer::onEnterTransitionDidFinish() {
    observe(kFunMessage, &FunBaseLayer::onMessage);
    observe(kFunConnected, &FunBaseLayer::onSocketConnected);
    observe(kFunConnecting, &FunBaseLayer::onSocketConnecting);
    observe(kFunDisconnected, &FunBaseLayer::onSocketDisconnected);
    observe(kResume, &FunBaseLayer::onResume);
    observe(kPause, &FunBaseLayer::onPause);
    observe(kUpdateMyInfo, &FunBaseLayer::onUpdateUserInfo);

    // With a connection already up, only the heartbeat has to start. Otherwise onSocketConnected
    // logs in and starts it once the socket is there.
    if (connection().isConnected()) {
        startHeartBeat();
    } else {
        connection().startSocket();
    }
    // The exchange clears the flag, so that a later entry doesn't ask for the snapshot again.
    if (std::exchange(table_.isResume, false)) requestTableInfo();
}

void FunBaseLayer::onExitTransitionDidStart() {
    stopHeartBeat();
    // Also after a horse race, whose seat reply writes the fruit state.
    FruitTableBean::releaseFruitTableBean();
    freeze();
}

void FunBaseLayer::onMessage(Message& message) {
    switch (message.cmd) {
        case FunLoginPacket::kId: return onLoginReply(message);
        case FunMatchPacket::kId:
            if (!reportRefusal(message)) sendFunMessage<FunLoginServerPacket>();
            return;
        case FunGetTableInfPacket::kId:
            // A table that is gone is no error to the player: a new match is requested instead,
            // and its reply leads on to a seat.
            if (message.result == FunGetTableInfPacket::kNoTable) return sendFunMessage<FunMatchPacket>();
            [[fallthrough]];
        case FunLoginServerPacket::kId:
            if (reportRefusal(message)) return;
            initTable();
            return upAllBets();
        case FunClientSpeakerPacket::kId:
            return speakerBanner->show(message.as<FunClientSpeakerPacket>().speakerText, false);
        case FunKickPacket::kId: return onKickedOut();
        // The message names whoever was removed, so only a matching uid leads out.
        case FunServerKickPacket::kId:
            if (!message.failed() && message.as<FunServerKickPacket>().kickedUid == me().uid) goToHall();
            return;
    }
}

void FunBaseLayer::onLoginReply(const Message& reply) {
    if (reply.result == 0) {
        sendFunMessage<FunMatchPacket>();
    } else if (reply.result == FunLoginPacket::kStillInside) {
        // The seat still exists, so match and seat requests are skipped and the snapshot brings
        // the screen up to date.
        requestTableInfo();
    } else if (reply.result <= FunLoginPacket::kInOtherGame) {
        // Results up to kInOtherGame mean this only once 0 and kStillInside have been ruled out,
        // so the order of the tests matters.
        onInOtherGame();
    } else {
        reportRefusal(reply);
    }
}

bool FunBaseLayer::reportRefusal(const Message& reply) {
    if (reply.failed() && !reply.text.empty()) toast(reply.text);
    return reply.failed();
}

void FunBaseLayer::onSocketConnected() {
    // Every new connection begins with a login, also after a drop; the reply decides between the
    // old seat and a new match.
    sendFunMessage<FunLoginPacket>();
    startHeartBeat();
}

void FunBaseLayer::onSocketConnecting() {
    stopHeartBeat();
    toast("网络不稳定，正在重连...");
}

void FunBaseLayer::onSocketDisconnected() {
    stopHeartBeat();
    question([] { connection().reStartSocket(); })->showOne("连接游戏大厅失败,请重试");
}

void FunBaseLayer::startHeartBeat() {
    if (connection().isConnected()) schedule(&FunBaseLayer::sendHeartBeat, kHeartBeatSeconds);
}

void FunBaseLayer::sendHeartBeat() {
    sendFunMessage<FunHeartBeatPacket>();
}

void FunBaseLayer::onResume() {
    if (!connection().isConnected()) connection().startSocket();
}

void FunBaseLayer::onPause() {
    unscheduleTimer();
    connection().disconnect();
}

void FunBaseLayer::stopPlaying() {
    // Observers go first, so that nothing broadcast while the socket is released can reach this
    // layer and open the retry dialog.
    stopObservingAll();
    stopHeartBeat();
    unscheduleTimer();
    FunSocketManager::releaseSocketManager();
    FruitTableBean::releaseFruitTableBean();
    HorseTableBean::releaseHorseTableBean();
    // The lobby gave up its connection on the way here, and opens it again only when this is clear.
    me().lobbyLoggedIn = false;
}

void FunBaseLayer::goToHall() {
    // The back key works behind the kick-out's dialog, and must lead where its button does.
    if (std::exchange(kickedOut_, false)) return kickoutTologin();
    stopPlaying();
    Transition::replaceSceneL(navigation().lobbyScene(kMiniGameLobby));
}

void FunBaseLayer::onKickedOut() {
    kickedOut_ = true;
    stopPlaying();
    FunMessageFactory::releaseMessageFactory();
    showKickedOut([this] { goToHall(); });
}

bool FunBaseLayer::isHeldBy(std::span<const int64_t> ownBets) {
    return totalOf(ownBets) > 0 && connection().isConnected();
}

void FunBaseLayer::startCountdown(int seconds) {
    countdownSeconds = seconds;
    // The old timer goes first, so that a restart begins with a full second. From 5, the direct
    // call to showTime draws 05 at once, and 00 follows five seconds later.
    stopCountdown();
    schedule(&FunBaseLayer::showTime, 1);
    showTime();
}

void FunBaseLayer::showTime() {
    // Zero is still shown. The step after it finds -1 and ends the timer, which leaves 00 on the
    // screen.
    if (countdownSeconds < 0) return stopCountdown();
    showSeconds(formatted("%02d", countdownSeconds));
    if (countdownSeconds-- <= kFirstTickingSecond) audioManage::playEffect("wrc_time.mp3");
}

}  // namespace niu
