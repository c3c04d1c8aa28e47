#include "shop/exchange_order.h"

#include "app/myinfo.h"
#include "services/http_req.h"
#include "ui/loading.h"

namespace niu {

void orderExchange(int gid, Json::Value params) {
    params["gid"] = gid;
    params["gameid"] = kGameId;
    params["money"] = static_cast<double>(me().coins);
    params["roll"] = me().coupons;
    callApi(kCreateExchangeOrder, std::move(params), PHP_EXCHANGE);
    Loading::show("正在兑换，请稍后...");
}

}  // namespace niu
