/*
 * Adds the good, the game and the player's current balances to `params`, replacing entries of the
 * same names.
 */
#include "shop/exchange_order.h"

#include "app/myinfo.h"
#include "ui/loading.h"

namespace niu {

Json::Value exchangeOrder(int gid, Json::Value params) {
    params["gid"] = gid;
    params["gameid"] = kGameId;
    params["money"] = static_cast<double>(me().coins);
    params["roll"] = me().coupons;
    Loading::show("正在兑换，请稍后...");
    return params;
}

}  // namespace niu
