#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "net/udp_message.h"
#include "ui/alert_view.h"
#include "ui/toast.h"

namespace niu {

void lobbyScene::buyMoney() {}

void lobbyScene::quickBuy() {
    UdpMessage::sendAction("lobby_fastbuy");
}

void lobbyScene::showBankruptBuy() {}

void lobbyScene::offerCoinsForRoom(const roomConfig& room) {
    question([this] { buyMoney(); })
        ->show(formatted("是否补充金币(您的金币为%lld,进入该房间需要%lld金币)？", me().coins, room.minmoney),
               this);
}

void lobbyScene::offerCoinsAfterRelief() {
    if (globals().bankruptPayOpen) return toast("今天已领取完所有系统补助");
    if (globals().roomList.empty()) return;
    question([this] { buyMoney(); })->show("今天已领取完所有系统补助，是否进入商城购买");
}

}  // namespace niu
