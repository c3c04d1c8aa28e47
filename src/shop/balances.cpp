#include "shop/balances.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "ui/toast.h"

namespace niu {
namespace {

void takeBalances(const Json::Value& data) {
    me().coins = json::getInt64(data, "money");
    me().roll = json::getInt(data, "roll");
    me().roll1 = json::getInt(data, "roll1");
    me().coupons = me().couponTotal();
    me().vipDays = json::getInt(data, "vipexptime");
    me().horn = json::getInt(data, "horn");
}

}  // namespace

void takeGameInfo(const Json::Value& data) {
    takeBalances(data);
    me().rollString = json::getString(data, "rollString");
    me().roll1String = json::getString(data, "roll1String");
    me().vip = json::getInt(data, "vip");
    post(kUpdateMyInfo);
}

void takeDelivery(const Json::Value& data) {
    takeBalances(data);
    if (me().vipDays > 0) me().vip = 1;
    post(kUpdateMyInfo);
}

void takeReliefCoins(const Json::Value& data) {
    me().coins = json::getInt64(data, "money");
    toast(formatted("恭喜您获得系统赠送%d金币，今天运气不错，将会获得多次赠送。",
                    json::getInt(data, "rewardMoney")));
}

}  // namespace niu
