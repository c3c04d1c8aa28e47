/*
 * Connects the horse race's views with the server and the player. `onMessage` lets the base layer
 * handle each message first and then chooses by command: status, bets and history refresh the
 * views, and a result that names a pair starts the race. Most handlers take their figures from
 * `horseTable()`, which the packets fill, and not from the message itself. `race_` tells whether a
 * round is being played out, and `abandonRound` is the way to drop one early.
 */
#include "minigames/horse/horse_scene.h"

#include "minigames/fun_message_factory.h"
#include "minigames/messages/horse_messages.h"
#include "net/socket_manager.h"
#include "services/audio_manage.h"
#include "ui/alert_view.h"
#include "ui/navigation.h"
#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {

void HorseScene::onEnterTransitionDidFinish() {
    FunBaseLayer::onEnterTransitionDidFinish();
    audioManage::playMusic("pm_betbgmusie.mp3");
    scheduleOnce(&HorseScene::showMessage, 0.01f);
}

void HorseScene::showMessage() {
    toast("请投注您认为最先到达终点的两匹战马^_^!");
}

void HorseScene::onExit() {
    audioManage::stopMusic();
    unscheduleTimer();
}

void HorseScene::onResume() {
    // A race interrupted by a pause is not picked up again: the board comes back before the base
    // layer resumes.
    if (race_) abandonRound();
    FunBaseLayer::onResume();
}

void HorseScene::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    // One press closes one panel, the first visible of chat, history and help. Only when none is
    // open does Back lead to the question about leaving.
    for (FunOverlay* panel : std::initializer_list<FunOverlay*>{chatLayer, historyLayer, helpLayer}) {
        if (panel->isVisible()) return panel->toggle();
    }
    backClick();
}

void HorseScene::backClick() {
    // With own bets on the table the player gets a notice instead of the question, so this path
    // cannot leave the round.
    if (isHeldBy(horseTable().myBets)) return toast("您已下注 请稍候离开哟^_^!");
    question([this] { goToHall(); }, false)->showOne("您确定离开飞蹄赛？");
}

void HorseScene::onKickedOut() {
    SocketManager::getInstance()->disconnect();
    FunBaseLayer::onKickedOut();
}

void HorseScene::onInOtherGame() {
    question([this] { goToHall(); })->showOne("您在其他游戏中 暂时无法进入飞蹄赛哟^_^!");
}

void HorseScene::kickoutTologin() {
    Transition::replaceSceneL(navigation().lobbyScene(kMiniGameLobby));
}

void HorseScene::onMessage(Message& message) {
    FunBaseLayer::onMessage(message);
    switch (message.cmd) {
        case FunLoginPacket::kId:
            // Result 0 differs from `kStillInside`, so no old seat is being resumed and a race on
            // screen is dropped. The fall through then asks for the player counts, as after a
            // match.
            if (message.result == 0) abandonRound();
            [[fallthrough]];
        case FunMatchPacket::kId:
            if (!message.failed()) sendFunMessage<FunOnlineNumPacket>();
            return;
        case FunLoginServerPacket::kId:
            if (!message.failed()) onSeated();
            return;
        case FunGetTableInfPacket::kId:
            // `kNoTable` is let through although it counts as a failure, so the counts and the
            // history are still requested. Other failures end here.
            if (message.failed() && message.result != FunGetTableInfPacket::kNoTable) return;
            sendFunMessage<FunOnlineNumPacket>();
            return sendFunMessage<HorseGetHistoryPacket>();
        case FunOnlineNumPacket::kId:
            return onlineLabel->setText(formatted("在线玩家:%d", horseTable().onlineNum));
        case HorseTableStatusPacket::kId:
            if (!message.failed()) onTableStatus();
            return;
        case HorseUserBetPacket::kId:
            if (message.result == 0) upAllBets();
            return;
        case HorseTableBetsPacket::kId:
        case HorseXuYaPacket::kId: return upAllBets();
        case HorseGameResultPacket::kId:
            if (message.failed()) return;
            // Code 7 names horses 2 and 5 and starts the race. Code 0 or 16 names no pair, so only
            // the player's display is refreshed, because the packet has set the coins all the
            // same.
            return findHorsePair(message.as<HorseGameResultPacket>().pairCode) ? startGame()
                                                                               : onUpdateUserInfo();
        case HorseChatPacket::kId: return onChat(message.as<HorseChatPacket>());
        case HorseGetHistoryPacket::kId:
            if (!message.failed()) historyLayer->showHistory(message.as<HorseGetHistoryPacket>().history);
            return;
    }
}

// A new seat has no bets yet, whatever the board showed when the last one was lost.
void HorseScene::onSeated() {
    betScene->resetBet();
    betPlane->upBetPlane();
    sendFunMessage<HorseGetHistoryPacket>();
}

void HorseScene::onTableStatus() {
    if (horseTable().tableStatus == HorseTableBean::kBetting) post(kHorseBetting);
    betScene->changeTableStatusTitle();
    sendFunMessage<FunOnlineNumPacket>();
}

void HorseScene::onChat(const HorseChatPacket& chat) {
    if (chat.result == 0) {
        chatLayer->addLine(chat.senderName, chat.chatText);
        // An own line comes back with the player's new coins, which `FunChatPacket` has stored, so
        // the display must follow.
        onUpdateUserInfo();
    } else if (chat.result == kShortOfCoins) {
        toast(formatted("资产超过%d才能聊天！", horseTable().chatMoney));
    }
}

void HorseScene::initTable() {
    // Betting may have begun while the connection was down.
    if (horseTable().tableStatus == HorseTableBean::kBetting) abandonRound();
    betScene->changeTableStatusTitle();
    // With 15 seconds left the countdown starts at 14.
    startCountdown(horseTable().leftTime - 1);
}

void HorseScene::upAllBets() {
    onUpdateUserInfo();
    betScene->upAllBets();
    betPlane->upBetPlane();
}

}  // namespace niu
