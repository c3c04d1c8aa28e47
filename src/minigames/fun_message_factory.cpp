/*
 * Turns a command id into a message object of the matching type, from one table that serves both
 * games. The instance is made on first use, and again on the first use after a release.
 */
#include "minigames/fun_message_factory.h"

#include "minigames/messages/fruit_messages.h"
#include "minigames/messages/horse_messages.h"
#include "net/messages/lobby_messages.h"

namespace niu {

FunMessageFactory* FunMessageFactory::getInstance() {
    auto& instance = immortal<Ref<FunMessageFactory>>();
    if (!instance) instance = makeRef<FunMessageFactory>();
    return instance;
}

void FunMessageFactory::releaseMessageFactory() {
    immortal<Ref<FunMessageFactory>>() = {};
}

Ref<Message> FunMessageFactory::createMessage(int id) const {
    // A message type has to be listed here to be received; an id outside the list yields null, as
    // the header says.
    return createFromTable<
        // Both games
        FunLoginPacket, FunMatchPacket, FunOnlineNumPacket, FunKickPacket, FunClientSpeakerPacket,
        needUpdateInfoMsg, hasNewsMsg, FunHeartBeatPacket, FunLoginServerPacket, FunLeaveGame,
        FunGetTableInfPacket, FunServerKickPacket,
        // The fruit slot
        FruitTableStatusPacket, FruitUserBetPacket, FruitTableBetsPacket, FruitGameResultPacket,
        FruitChatPacket, FruitXuYaPacket,
        // The horse race
        HorseTableStatusPacket, HorseUserBetPacket, HorseTableBetsPacket, HorseGameResultPacket,
        HorseChatPacket, HorseXuYaPacket, HorseGetHistoryPacket>(id);
}

}  // namespace niu
