#include "lobby/lobby_scene.h"
#include "minigames/fun_message_factory.h"
#include "minigames/messages/fun_messages.h"

namespace niu {

void lobbyScene::resumeMiniGame() {
    switchTo(kMiniGameLobby);
    // The fruit slot's server knows where the player is, whichever the game.
    const YuleConfig* server = GameSystem::getInstance()->yuleConfig(kFruitServer);
    if (!server) return;
    me().lobbyLoggedIn = false;
    stopCorvaneSocket();
    openFunSocket(*server);
}

void lobbyScene::onResume() {
    if (!resuming_) BaseLayer::onResume();
}

void lobbyScene::openFunSocket(const YuleConfig& server) {
    GameSystem::getInstance()->chooseMiniGameServer(server);
    observe(kFunConnected, &lobbyScene::onSocketConnectedSlot);
    observe(kFunMessage, &lobbyScene::onMessageSlot);
    observe(kFunDisconnected, &lobbyScene::onSocketDisconnectedSlot);
    resuming_ = true;
    FunSocketManager::getInstance()->startSocket();
}

void lobbyScene::closeFunSocket() {
    resuming_ = false;
    FunSocketManager::releaseSocketManager();
}

void lobbyScene::onSocketConnectedSlot() {
    sendFunMessage<FunLoginPacket>();
}

void lobbyScene::onMessageSlot(const Message& message) {
    if (message.cmd != FunLoginPacket::kId) return;
    if (message.result == FunLoginPacket::kStillInside) {
        const bool hasHorseServer = GameSystem::getInstance()->yuleConfig(kHorseServer);
        if (me().miniGame == kFruitSlot) return enterFruitSlot();
        if (me().miniGame == kHorseRace && hasHorseServer) return enterHorseSlot();
        if (me().miniGame == kDragonTiger && hasHorseServer) return enterDTGame();
    }
    onSocketDisconnectedSlot();
}

void lobbyScene::onSocketDisconnectedSlot() {
    closeFunSocket();
    openCorvaneSocket();
}

}  // namespace niu
