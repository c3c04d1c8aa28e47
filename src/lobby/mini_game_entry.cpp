#include "app/game_system.h"
#include "lobby/lobby_scene.h"
#include "ui/loading.h"
#include "ui/toast.h"

namespace niu {

using namespace lobbyTag;

void lobbyScene::slotBtnClicked(Widget* sender) {
    const bool open = GameSystem::getInstance()->yuleOpen == 1;
    switch (sender->tag()) {
        case kFlipSlotTile: Loading::show("进入房间中..."); return callApi("Slots.getConfig");
        case kFruitTile: return open ? enterFruitSlot() : toast("果趣园正在维护中，敬请期待");
        case kHorseTile: return open ? enterHorseSlot() : toast("飞蹄赛正在维护中，敬请期待");
    }
}

void lobbyScene::onFlipSlotConfig(const httpRspMsg& reply) {
    constexpr int kInAnotherGame = -1;
    Loading::remove();
    if (reply.result() == kInAnotherGame) return toast("您正在其他游戏中，暂不能进入！");
    if (reply.result() != 1) return toast("网络异常，稍候重试");

    const int open = json::getInt(reply.data, "switch");
    if (open == 1) enterFlipSlot(reply.data);
    if (open == 0) toast("掀卡宝正在维护中，敬请期待！");
}

void lobbyScene::enterFlipSlot(const Json::Value&) {}

void lobbyScene::enterFruitSlot() {}

void lobbyScene::enterHorseSlot() {}

void lobbyScene::enterDTGame() {}

void lobbyScene::resumeMiniGame() {
    switchTo(kMiniGameLobby);
}

}  // namespace niu
