#include "lobby/lobby_scene.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "net/socket_manager.h"
#include "panels/notice.h"
#include "ui/alert_view.h"
#include "ui/news.h"
#include "ui/player_look.h"

namespace niu {

using namespace lobbyTag;

lobbyScene::lobbyScene(lobbyType type) {
    textDictionary.load("hall.plist");
    showBaseUI();
    updateInfo();
    updatePic();
    showSubLobby(type);
}

void lobbyScene::helpIfBankrupt() {
    if (!me().isBankrupt()) return;
    if (globals().bankruptPayOpen) return scheduleOnce(&lobbyScene::showBankruptBuy, 0.7f);
    scheduleOnce(&lobbyScene::getBankruptcy, 0.5f);
}

void lobbyScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    observe(kUpdateMyInfo, &lobbyScene::updateInfo);
    observe(kUpdatePic, &lobbyScene::updatePic);

    // A resume that a covering scene interrupted starts over with the lobby login.
    if (resuming_) closeFunSocket();
    if (me().lobbyLoggedIn) {
        refreshFigures();
    } else {
        SocketManager::getInstance()->startSocket();
    }
    if (!me().picture) fetchHead(me());

    helpIfBankrupt();
    globals().autoMatch = false;
    if (std::exchange(globals().firstLobbyEntry, false)) greetAfterSignIn();
    updateInfo();
    if (globals().feedbackDot) showNewSettingTips(kFeedbackDot);
}

void lobbyScene::greetAfterSignIn() {
    if (me().loginRewardFlag == 1) notice::show();
    checkVersion();
}

void lobbyScene::onKeyReleased(Key key) {
    if (key != Key::Back || isSwitching()) return;
    if (lobbyType_ == kTopLobby) {
        question(exitGame, false)->showOne("您确定离开当前游戏");
    } else {
        backToTopLobby();
    }
}

void lobbyScene::updateInfo() {
    coinsText->setText(std::to_string(me().coins));
    nicknameText->setText(me().nickname);
    showVip();
    if (!globals().moreGamesDot && moreGamesButton) moreGamesButton->removeAllChildren();
    if (!globals().firstPayOpen) removeChild(kFirstPay);
}

void lobbyScene::updatePic() {
    if (me().picture) avatarImage->setPicture(me().picture);
}

void lobbyScene::httpReqImg(const httpRspImg& reply) {
    if (reply.tag != std::to_string(me().uid)) return;
    me().saveImg(reply.image);
    updatePic();
}

void lobbyScene::showVip() {
    if (me().vip == 1) addVipBadge(headBox, {-6, 4}, kVipBadge);
}

void lobbyScene::showNewSettingTips(int tag) {
    settingsButton->removeChild(tag);
    const Vec2 corner = settingsButton->size().at(Anchor::TopRight);
    put(settingsButton, sprite("gd8_n.png"), corner - Vec2{10, 10}, {.tag = tag})->setScale(0.8f);
}

bool lobbyScene::refuseBanned() {
    if (me().banDays < 1) return false;
    AlertView::create()->setPositiveButton()->show(banNotice(), this);
    return true;
}

}  // namespace niu
