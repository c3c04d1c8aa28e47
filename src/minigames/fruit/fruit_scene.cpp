/*
 * Connects the fruit table to the rest of the game: server messages, chat, the back key and the
 * ways out of the scene. Messages pass through FunBaseLayer first and are then routed to the
 * betting or the result code, which reads the shared fruitTable(). Leaving the scene goes through
 * unscheduleTimer, so that no countdown, light show or result window outlives it.
 */
#include "minigames/fruit/fruit_scene.h"

#include "minigames/fun_message_factory.h"
#include "minigames/messages/fruit_messages.h"
#include "services/audio_manage.h"
#include "ui/alert_view.h"
#include "ui/navigation.h"
#include "ui/toast.h"

namespace niu {

FruitScene::FruitScene() : FunBaseLayer(fruitTable()) {
    // coinsFigure is empty until the interface is built, so loadUI has to run before the coins are
    // written.
    loadUI();
    onUpdateUserInfo();
}

void FruitScene::onEnterTransitionDidFinish() {
    audioManage::stopMusic();
    FunBaseLayer::onEnterTransitionDidFinish();
}

void FruitScene::onExitTransitionDidStart() {
    audioManage::stopMusic();
    unscheduleTimer();
    FunBaseLayer::onExitTransitionDidStart();
}

void FruitScene::onMessage(Message& message) {
    FunBaseLayer::onMessage(message);
    switch (message.cmd) {
        case FruitTableStatusPacket::kId:
            if (!message.failed() && fruitTable().tableStatus == FruitTableBean::kBetting) beginXiaZhu();
            break;
        case FruitUserBetPacket::kId:
        case FruitTableBetsPacket::kId: upAllBets(); break;
        // Only kShortOfCoinsToBet leads to the shop; other results, failures included, go to
        // upAllBets.
        case FruitXuYaPacket::kId: message.result == kShortOfCoinsToBet ? goToShop() : upAllBets(); break;
        case FruitGameResultPacket::kId:
            if (!message.failed()) playResult();
            break;
        case FruitChatPacket::kId:
            if (message.result == 0) {
                const auto& line = message.as<FruitChatPacket>();
                chatPanel->addLine(line.senderName, line.chatText);
                onUpdateUserInfo();
            }
            break;
    }
}

void FruitScene::onUpdateUserInfo() {
    coinsFigure->setText(formatted("%lld", me().coins));
}

void FruitScene::unscheduleTimer() {
    stopCountdown();
    // The lights have timers of their own. Stopping them before the window's timer is removed
    // means no later showResult can schedule it again.
    lights_.stop();
    unschedule(&FruitScene::showResultWindow);
}

void FruitScene::sendChat(const std::string& text) {
    // The limit itself is enough: with a chatMoney of 1000, 999 coins are refused and 1000 may
    // chat.
    if (me().coins < fruitTable().chatMoney)
        return toast(formatted("资产过%d 才可以下聊天哦^_^", fruitTable().chatMoney));
    sendFunMessage<FruitChatPacket>([&](auto& line) { line.chatText = text; });
}

void FruitScene::menuhelpSetEnable() {
    helpMenu->setVisible(!helpLayer->isVisible() && !chatPanel->isVisible());
}

void FruitScene::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    // One press undoes one thing, help before chat, and the scene is left only when neither is
    // open.
    if (helpLayer->isVisible()) return showhelp();
    if (chatPanel->isVisible()) return chatPanel->showChatBox();
    backClick();
}

void FruitScene::backClick() {
    // The player's own bets keep them at the table; goToHall is reached only when isHeldBy turns
    // them down.
    if (isHeldBy(fruitTable().myBets)) return toast("您在游戏中 请稍候离开哟^_^!");
    goToHall();
}

void FruitScene::onKickedOut() {
    // The base class runs while the uid is still set; the account's uid and picture are cleared
    // after it.
    FunBaseLayer::onKickedOut();
    me().uid = 0;
    me().saveImg(nullptr);
}

void FruitScene::onInOtherGame() {
    AlertView::create()
        ->setPositiveButton([this] { goToHall(); }, false)
        ->showOne("您在其他游戏中 暂时无法进入果趣园哟^_^!");
}

void FruitScene::kickoutTologin() {
    returnToSignIn();
}

}  // namespace niu
