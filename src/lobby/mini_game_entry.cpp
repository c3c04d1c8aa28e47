#include "app/game_system.h"
#include "dragontiger/dt_game_scene.h"
#include "lobby/lobby_scene.h"
#include "minigames/fruit/fruit_scene.h"
#include "minigames/horse/horse_scene.h"
#include "net/socket_manager.h"
#include "services/audio_manage.h"
#include "tables/flip_slot/room_slot_scene.h"
#include "ui/loading.h"
#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {

using namespace lobbyTag;

namespace {

constexpr char kFruitClosed[] = "果趣园正在维护中，敬请期待";
constexpr char kHorseClosed[] = "飞蹄赛正在维护中，敬请期待";

}  // namespace

void lobbyScene::slotBtnClicked(Widget* sender) {
    const bool open = GameSystem::getInstance()->yuleOpen == 1;
    switch (sender->tag()) {
        case kFlipSlotTile:
            Loading::show("进入房间中...");
            callApi("Slots.getConfig");
            return;
        case kFruitTile: return open ? enterFruitSlot() : toast(kFruitClosed);
        case kHorseTile: return open ? enterHorseSlot() : toast(kHorseClosed);
    }
}

void lobbyScene::onFlipSlotConfig(const httpRspMsg& reply) {
    constexpr int kInAnotherGame = -1;
    Loading::remove();
    if (reply.result() == kInAnotherGame) return toast("您正在其他游戏中，暂不能进入！");
    if (!reply.done()) return toast("网络异常，稍候重试");

    const int open = json::getInt(reply.data, "switch");
    if (open == 1) Transition::replaceSceneR(roomSlotScene::createScene(reply.data));
    if (open == 0) toast("掀卡宝正在维护中，敬请期待！");
}

void lobbyScene::enterFruitSlot() {
    if (!leaveForMiniGame(kFruitServer, fruitTable(), kFruitSlot)) return toast(kFruitClosed);
    Transition::replaceSceneR(FruitScene::createScene());
}

void lobbyScene::enterHorseSlot() {
    if (!leaveForMiniGame(kHorseServer, horseTable(), kHorseRace)) return toast(kHorseClosed);
    Transition::replaceSceneR(HorseScene::createScene());
}

// The table is served at the horse race's address; its own record only says whether it is open.
void lobbyScene::enterDTGame() {
    GameSystem* servers = GameSystem::getInstance();
    const YuleConfig* server = servers->yuleConfig(kHorseServer);
    if (!server) return toast("该功能正在维护中,敬请期待！");

    playClick();
    audioManage::stopMusic();
    servers->chooseMiniGameServer(*server);
    closeFunSocket();
    stopCorvaneSocket();
    Transition::replaceSceneR(DTGameScene::createScene());
}

bool lobbyScene::leaveForMiniGame(const std::string& record, FunTableBean& table, MiniGameKind kind) {
    GameSystem* servers = GameSystem::getInstance();
    const YuleConfig* server = servers->yuleConfig(record);
    if (!server) return false;

    playClick();
    audioManage::stopMusic();
    stopCorvaneSocket();
    // The game takes an open connection for one that is logged in, which only a finished resume's is.
    if (!table.isResume) closeFunSocket();
    servers->chooseMiniGameServer(*server);
    table.setLimits(*server);
    me().miniGame = kind;
    return true;
}

void lobbyScene::stopCorvaneSocket() {
    stopHeartBeat();
    SocketManager::releaseSocketManager();
}

void lobbyScene::openCorvaneSocket() {
    observeServers();
    SocketManager::getInstance()->startSocket();
}

}  // namespace niu
