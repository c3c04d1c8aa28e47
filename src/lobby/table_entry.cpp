/*
 * Takes the player from a tap in the lobby to a table. A tap either asks for a match or opens
 * another scene; onMatched answers a match reply by joining, or by asking whether to return to a
 * seat still held; onJoined opens the table's scene or deals with the refusal. The room chosen is
 * kept in the player's record between these steps.
 */
#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "lobby/private_lobby.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "net/messages/table_messages.h"
#include "services/audio_manage.h"
#include "tables/five_seat/room_scene.h"
#include "tables/hundred/hundred_scene.h"
#include "ui/alert_view.h"
#include "ui/loading.h"
#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {

using namespace lobbyTag;

namespace {

void matchRoom(int roomId, const std::string& busyText) {
    Loading::show(busyText);
    // Stored before sending: onJoined looks this room up when coins fall short, and returnToSeat
    // uses it to tell the two kinds of table apart.
    me().roomId = roomId;
    sendMessage<matchMsg>();
}

void joinTable(const std::string& busyText) {
    Loading::show(busyText);
    sendMessage<loginGameMsg>();
}

}  // namespace

void lobbyScene::startBtnClicked() {
    if (lobbyType_ == kMiniGameLobby) return enterFruitSlot();
    playClick();
    if (!refuseBanned() && !refuseOffline()) quickMatch();
}

void lobbyScene::normalBtnClicked(Widget* sender) {
    const auto index = static_cast<size_t>(sender->tag() - kFirstRoomTile);
    // A tag below the first tile's wraps round to a huge index, so this one test covers both ends.
    if (index >= globals().roomList.size()) return;
    const roomConfig& room = globals().roomList[index];

    if (room.roomid == kPrivateRoomId) {
        if (me().vip == 1 || me().vipDays > 0) return enterPrivateLobby();
        return question([this] { buyVip(); })
            ->show(formatted(textDictionary.localizedText("enterPrivateError"), me().vipPrice,
                             me().vipPriceDays),
                   this);
    }
    if (refuseOffline()) return;
    // A maxmoney of 0 sets no upper limit. With a limit of 50,000, a player with 50,000 goes in,
    // and one with 50,001 is sent to a quick match.
    if (room.maxmoney == 0 || me().coins <= room.maxmoney) return matchRoom(room.roomid, "正在寻找房间...");
    globals().autoMatch = true;
    quickMatch();
}

void lobbyScene::hundredBtnClicked(Widget* sender) {
    switch (sender->tag()) {
        case kHundredTile:
            if (!refuseOffline()) matchRoom(kHundredRoomId, "正在进入游戏...");
            return;
        case kDragonTigerTile:
            return isDragonTigerOpen() ? enterDTGame() : toast("该功能正在维护中,敬请期待！");
        case kClosedTile: return toast("该功能暂未上线,敬请期待！");
    }
}

void lobbyScene::quickMatch() {
    Loading::show(textDictionary.localizedText("matchTips"));
    sendMessage<fastMatchMsg>();
}

void lobbyScene::onMatched(const Message& reply, const std::string& busyText) {
    if (reply.failed()) return toast(reply.text);
    if (reply.result != kStillSeated) return joinTable(busyText);
    question([this] { enterlastroom(); })->show("系统检测您正在游戏中，是否进入该场次?");
}

void lobbyScene::onJoined(loginGameMsg& reply) {
    // The reply may be about another player; a table opens just for the player's own successful
    // join.
    const bool own = !reply.failed() && reply.uid == me().uid;
    if (reply.result == kHundredTableResult) {
        if (own) enterHundredTable(reply);
        return;
    }
    if (own) return enterFiveSeatTable(reply);

    globals().autoMatch = false;
    // Tested before the general failure, so that the player gets an offer for the room instead of
    // the plain text. If the room is not found, nothing is shown.
    if (reply.result == kShortOfCoins) {
        if (const roomConfig* room = globals().getRoomConfigByRoomid(me().roomId)) offerCoinsForRoom(*room);
    } else if (reply.failed()) {
        toast(reply.text);
    }
}

void lobbyScene::enterlastroom() {
    me().returnToTable = true;
    returnToSeat();
}

void lobbyScene::returnToSeat() {
    // A hundred table is joined anew through the server; a five-seat one opens its scene at once
    // with no table data.
    if (me().roomId == kHundredRoomId) return joinTable(textDictionary.localizedText("loginGameTips"));
    me().returnToTable = true;
    returnToFiveSeatTable();
}

void lobbyScene::returnToFiveSeatTable() {
    myTransition::transitionRight(roomScene::createScene(roomScene::kMatchedRoom, {}));
}

void lobbyScene::enterFiveSeatTable(loginGameMsg& reply) {
    myTransition::transitionRight(roomScene::createScene(
        roomScene::kMatchedRoom, {reply.players, {reply.boardDone, reply.boardNeeded}, reply.baseStake}));
}

void lobbyScene::enterPrivateLobby() {
    myTransition::transitionRight(privateLobby::createScene());
}

void lobbyScene::enterHundredTable(loginGameMsg& reply) {
    me().roomId = kHundredRoomId;
    globals().hundredCoinMultiple = reply.coinMultiple;
    Transition::replaceSceneR(roomHScene::createScene(reply));
}

}  // namespace niu
