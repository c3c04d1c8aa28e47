#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "net/messages/table_messages.h"
#include "panels/speaker_view.h"
#include "shop/shop_model.h"
#include "ui/alert_view.h"
#include "ui/loading.h"
#include "ui/news.h"
#include "ui/speaker.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr int kInsideMiniGame = -105;

}  // namespace

void lobbyScene::onMessage(Message& message) {
    Loading::remove();
    switch (message.cmd) {
        case loginlobbyMsg::kId: return onLobbyLogin(message);
        case matchMsg::kId:
            if (message.result == kNotLoggedIn) return offerLogin(message.text);
            return onMatched(message, textDictionary.localizedText("loginGameTips"));
        case fastMatchMsg::kId:
            if (message.failed()) globals().autoMatch = false;
            return onMatched(message, "正在寻找房间...");
        case getOnLineNumMsg::kId: return onOnlineCounts(message.as<getOnLineNumMsg>());
        case kickoutMsg::kId:
            if (message.as<kickoutMsg>().uid != me().uid) return;
            return showKickedOut(kickoutTologin);
        case PushSpeakerMsg::kId: return onSpeakerLine(message.as<PushSpeakerMsg>());
        case sendSpeakerMsg::kId: return onSpeakerSent(message.as<sendSpeakerMsg>());
        case hasNewsMsg::kId: return onNews(message.as<hasNewsMsg>());
        case heartBeatMsg::kId:
            if (message.result == kNotLoggedIn) offerLogin(message.text);
            return;
        // The end of a hand that the player walked out of.
        case gameOverMsg::kId: shopModel::updateUserInfoSilently(); return;
        case loginGameMsg::kId: return onJoined(message.as<loginGameMsg>());
    }
}

void lobbyScene::onLobbyLogin(const Message& reply) {
    if (reply.result == kInsideMiniGame) return resumeMiniGame();
    if (reply.failed()) return toast(reply.text);
    me().lobbyLoggedIn = true;
    refreshFigures();
    if (reply.result == kStillSeated && me().tableId > 0) returnToSeat();
}

void lobbyScene::refreshFigures() {
    sendMessage<getOnLineNumMsg>();
    // A round may have been settled while the connection was down, and no message repeats its result.
    shopModel::updateUserInfoSilently();
}

void lobbyScene::offerLogin(const std::string& reason) {
    question(sendLogin)->showOne(reason);
}

void lobbyScene::sendLogin() {
    sendMessage<loginlobbyMsg>();
}

void lobbyScene::onOnlineCounts(const getOnLineNumMsg& reply) {
    if (reply.failed()) return;
    int online = 0;
    for (const roomNum& room : reply.roomNums) online = saturatingAdd(online, room.num);
    onlineText->setText(formatted("在线:%d", online));
    onlineTextCopy->setText(onlineText->text());
}

void lobbyScene::onSpeakerLine(const PushSpeakerMsg& push) {
    speaker::showContentWithBg(hornBar, push.content, push.type, true);
    globals().saveSpeakerStr(push.content, push.type);
}

void lobbyScene::onSpeakerSent(const sendSpeakerMsg& reply) {
    if (reply.failed()) return toast(reply.text);
    if (me().horn > 0) --me().horn;
    toast(reply.queuePosition != 0 ? formatted("前面有%d人等待发送，稍后发出", reply.queuePosition)
                                   : "发送成功，稍后发出");
    speakerView::close();
}

void lobbyScene::onNews(const hasNewsMsg& push) {
    if (showNews(push)) showNewSettingTips(lobbyTag::kFeedbackDot);
}

}  // namespace niu
