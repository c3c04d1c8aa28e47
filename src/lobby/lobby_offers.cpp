#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "net/udp_message.h"
#include "shop/bankrupt_buy_view.h"
#include "shop/quick_buy.h"
#include "shop/shop_scene.h"
#include "ui/alert_view.h"
#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {

void lobbyScene::buyMoney() {
    myTransition::pushScene(shopScene::scene());
}

void lobbyScene::quickBuy() {
    offerQuickBuy(quickBuyProductAt(0));
    UdpMessage::sendAction("lobby_fastbuy");
}

void lobbyScene::showBankruptBuy() {
    add(BankruptBuyView::create(), {.z = kOverlayZ})->showProduct();
}

void lobbyScene::offerCoinsForRoom(const roomConfig& room) {
    const std::string shortfall =
        formatted("您的金币为%lld,进入该房间需要%lld金币", me().coins, room.minmoney);
    if (const product* goods = quickBuyProduct(&room))
        return offerQuickBuy(goods, shortfall, formatted("%s(%s)？", purchaseTerms(*goods), shortfall));
    question([this] { buyMoney(); })->show(formatted("是否补充金币(%s)？", shortfall), this);
}

void lobbyScene::offerCoinsAfterRelief() {
    if (globals().bankruptPayOpen) return toast("今天已领取完所有系统补助");
    if (globals().roomList.empty()) return;
    if (const product* goods = quickBuyProductAt(0))
        return shop().fastPay(goods->name, "今天已领取完所有系统补助，是否" + purchaseQuestion(*goods));
    question([this] { buyMoney(); })->show("今天已领取完所有系统补助，是否进入商城购买");
}

}  // namespace niu
