#include "shop/vip_purchase.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "shop/shop_scene.h"
#include "ui/alert_view.h"
#include "ui/base_layer.h"
#include "ui/toast.h"

namespace niu {

uint64_t buyVIPOk() {
    return BaseLayer::expectForShownScene(callApi(kBuyVipMethod));
}

void offerVip(Node* parent, std::function<void(uint64_t)> asked) {
    const std::string text = formatted("vip用户开启私人场和仓库功能，是否花费%d金币开启%d天VIP?",
                                       me().vipPrice, me().vipPriceDays);
    question([asked = std::move(asked)] {
        const uint64_t number = buyVIPOk();
        if (asked) asked(number);
    })->show(text, parent);
}

void adoptVip(const httpRspMsg& reply) {
    me().coins = json::getInt64(reply.data, "money");
    me().vip = 1;
    me().vipDays = json::getInt(reply.data, "viptime");
}

bool settleVipPurchase(const httpRspMsg& reply) {
    constexpr auto buyMoneyOk = toshop;
    switch (reply.result()) {
        case kVipBought:
            adoptVip(reply);
            post(kUpdateMyInfo);
            toast("购买vip成功，开启私人场和仓库功能");
            return true;
        case kVipTooDear:
            question(buyMoneyOk)->show("您的金币不足，无法购买vip，是否购买金币？");
            return false;
        default: toast(kVipFailedText); return false;
    }
}

}  // namespace niu
