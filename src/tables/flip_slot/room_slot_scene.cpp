/*
 * Handles the scene's arrival, its departure and the lobby messages that can end it. The rule on
 * the way out is that a game which may still be open gets a settlement request, whether the player
 * leaves, is kicked out or another scene takes over. slotStatus and phase_, which the replies keep
 * up to date, decide whether one is needed.
 */
#include "tables/flip_slot/room_slot_scene.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "services/audio_manage.h"
#include "shop/shop_model.h"
#include "ui/alert_view.h"
#include "ui/navigation.h"
#include "ui/news.h"
#include "ui/speaker.h"
#include "ui/transitions.h"

namespace niu {

roomSlotScene::roomSlotScene(const Json::Value& config)
    : costs(json::getString(config, "costs")),
      odds(json::getString(config, "odds")),
      enterMinMoney(json::getInt(config, "enterMinMoney")) {
    audioManage::playMusic("slotbg.mp3");
    showUI();
}

roomSlotScene::~roomSlotScene() {
    audioManage::stopMusic();
    me().tableId = 0;
    me().roomId = 0;
}

void roomSlotScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    // Again after a scene that covered this one, such as the shop, which may have changed the coins.
    observe(kUpdateMyInfo, &roomSlotScene::updateMyInfo);
    updateMyInfo();
    // Takes the place of the "..." that the label is built with.
    oddsLabel_->setText(odds);
}

void roomSlotScene::onExitTransitionDidStart() {
    // Also catches a bet still on its way when turnToLobby leaves, as that method looks at
    // slotStatus alone.
    if (mayBeOpen()) {
        gameOver();
        // Once the settlements have paid the prize, as it waits for them.
        shopModel::updateUserInfoSilently();
    }
    BaseLayer::onExitTransitionDidStart();
}

void roomSlotScene::onKeyReleased(Key key) {
    if (key == Key::Back) askToLeave("您已经下注了，确定要离开吗");
}

void roomSlotScene::askToLeave(const std::string& warning) {
    // With no game at stake the player leaves without being asked.
    if (slotStatus == kSettled) return turnToLobby();
    question([this] { turnToLobby(); }, false)->showOne(warning);
}

void roomSlotScene::turnToLobby() {
    if (slotStatus != kSettled) gameOver();
    myTransition::transitionLetf(navigation().lobbyScene(kMiniGameLobby));
}

void roomSlotScene::kickoutTologin() {
    // Now, while the request can still say whose game it is.
    if (mayBeOpen()) gameOver();
    // Together with resetOpBtn, which sets phase_ back to Betting, this makes mayBeOpen false, so
    // the exit that follows sends no second settlement.
    slotStatus = kSettled;
    resetOpBtn();
    returnToSignIn();
}

void roomSlotScene::onMessage(Message& message) {
    switch (message.cmd) {
        case PushSpeakerMsg::kId: return showLoudspeakerLine(message.as<PushSpeakerMsg>());
        case heartBeatMsg::kId:
            // Other heartbeats need no answer. This one offers to sign in to the lobby again.
            if (message.result != kNotLoggedIn) return;
            return question([] { sendMessage<loginlobbyMsg>(); })->showOne(message.text);
        case kickoutMsg::kId:
            if (message.as<kickoutMsg>().uid != me().uid) return;
            return showKickedOut([this] { kickoutTologin(); });
    }
}

}  // namespace niu
