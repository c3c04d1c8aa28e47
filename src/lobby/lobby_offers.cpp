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
    const int64_t has = me().coins, needs = room.minmoney;
    const product* goods = quickBuyProduct(&room);
    if (!goods) {
        return question(buyMoney)->show(
            formatted("是否补充金币(您的金币为%lld,进入该房间需要%lld金币)？", has, needs), this);
    }
    const char* offer = goods->isOnPhoneBill()
                            ? "通过手机话费支付%s购买%d金币(您的金币为%lld,进入该房间需要%lld金币)？"
                            : "支付%s购买%d金币(您的金币为%lld,进入该房间需要%lld金币)？";
    offerQuickBuy(goods, formatted("您的金币为%lld,进入该房间需要%lld金币", has, needs),
                  formatted(offer, goods->price, goods->exchangenum, has, needs));
}

void lobbyScene::offerCoinsAfterRelief() {
    if (globals().bankruptPayOpen) return toast("今天已领取完所有系统补助");
    if (globals().roomList.empty()) return;
    const product* goods = quickBuyProductAt(0);
    if (!goods) return question(buyMoney)->show("今天已领取完所有系统补助，是否进入商城购买");
    const char* offer = goods->isOnPhoneBill() ? "今天已领取完所有系统补助，是否通过手机话费支付%s购买%d金币?"
                                               : "今天已领取完所有系统补助，是否支付%s购买%d金币？";
    shop().fastPay(goods->name, formatted(offer, goods->price, goods->exchangenum));
}

}  // namespace niu
