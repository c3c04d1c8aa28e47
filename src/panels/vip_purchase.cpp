/*
 * Asks before spending coins on VIP days, and later copies the balance and the days left from the
 * server's reply, so that neither is worked out here.
 */
#include "panels/vip_purchase.h"

#include "app/myinfo.h"
#include "ui/alert_view.h"

namespace niu {

void offerVip(Node* parent) {
    const std::string text = formatted("vip用户开启私人场和仓库功能，是否花费%d金币开启%d天VIP?",
                                       me().vipPrice, me().vipPriceDays);
    question([] { callApi(kBuyVipMethod); })->show(text, parent);
}

void adoptVip(const httpRspMsg& reply) {
    me().coins = json::getInt64(reply.data, "money");
    me().vip = 1;
    me().vipDays = json::getInt(reply.data, "viptime");
}

}  // namespace niu
