/*
 * Makes the message object for a command id from one of two tables. The choice depends on
 * dragonTigerMode, which is read anew on each call, so a change of mode takes effect with the next
 * id. Sending by id goes through the same choice and then leaves the rest to the message.
 */
#include "net/message_factory.h"

#include "app/public_data.h"
#include "net/messages/hundred_messages.h"
#include "net/messages/lobby_messages.h"
#include "net/messages/private_room_messages.h"
#include "net/messages/table_messages.h"

namespace niu {

MessageFactory* MessageFactory::getInstance() {
    auto& instance = immortal<Ref<MessageFactory>>();
    if (!instance) instance = makeRef<MessageFactory>();
    return instance;
}

void MessageFactory::releaseMessageFactory() {
    immortal<Ref<MessageFactory>>() = {};
}

Ref<Message> MessageFactory::createMessage(int id) const {
    return globals().dragonTigerMode == 1 ? createKestovaMsg(id) : createCorvaneMsg(id);
}

Ref<Message> MessageFactory::createCorvaneMsg(int id) const {
    // The ids are compared in the listed order up to the first match, so of two classes with the
    // same id only the earlier would be made.
    return createFromTable<
        // The lobby
        loginlobbyMsg, matchMsg, fastMatchMsg, getOnLineNumMsg, exchangeTableMsg, kickoutMsg, PushSpeakerMsg,
        sendSpeakerMsg, needUpdateInfoMsg, hasNewsMsg, heartBeatMsg, serverErrorMsg,
        // Private rooms
        createPrivateRoomMsg, getRoomListMsg, enterPrivateRoomMsg, searchPrivateRoomMsg,
        // The card tables
        loginGameMsg, readyMsg, startGameMsg, callBankerMsg, confirmBankerMsg, setMulMsg, openMyCardMsg,
        openCardMsg, gameOverMsg, chatMsg, getTipsMsg, leaveMsg, getTableInfoMsg, kickoutGameMsg,
        // The hundred-player table
        hstatusPush, hPlayerBetInfo, hKickoutBanker, hChangeBanker, hReqBeBanker, hCancleBeBanker, hUserBet,
        hGetBankerList, hGetLuShu, hGameOver, hGetPlayer, hPushNewMoney>(id);
}

Ref<Message> MessageFactory::createKestovaMsg(int id) const {
    // Answered before the table is asked, so a delivery is recognised in this mode even when
    // kestovaTable is unset or lacks the id.
    if (id == needUpdateInfoMsg::kId) return makeRef<needUpdateInfoMsg>();
    return kestovaTable ? kestovaTable(id) : Ref<Message>();
}

void sendMessage(int id) {
    if (const Ref<Message> request = MessageFactory::getInstance()->createMessage(id)) request->send();
}

}  // namespace niu
