/*
 * Reply data goes into the player's record here: a handler for each kind of accepted reply
 * overwrites the fields of `me()` that this kind carries. takeGameInfo and takeDelivery post
 * kUpdateMyInfo themselves, while the handlers for smaller replies leave that to their caller.
 * adoptOrphanedReply is such a caller: it picks the handler by the reply's method and posts after
 * it.
 */
#include "shop/balances.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "shop/exchange_order.h"
#include "shop/shop_model.h"
#include "shop/vip_purchase.h"
#include "ui/toast.h"

namespace niu {
namespace {

// `couponTotal()` is asked after both roll fields hold the new numbers; moved up, it would run on
// a record that still held the old ones.
void takeBalances(const Json::Value& data) {
    me().coins = json::getInt64(data, "money");
    me().roll = json::getInt(data, "roll");
    me().roll1 = json::getInt(data, "roll1");
    me().coupons = me().couponTotal();
    me().vipDays = json::getInt(data, "vipexptime");
    me().horn = json::getInt(data, "horn");
}

}  // namespace

void takeCoins(const Json::Value& data) {
    me().coins = json::getInt64(data, "money");
}

// An amount of 0 or less leaves the coins as they are, yet the reward flag is cleared either way.
void takeLoginReward(const Json::Value& data) {
    if (const int64_t coins = json::getInt64(data, "money"); coins > 0) me().coins = coins;
    me().loginRewardFlag = 0;
}

void takePromotionReward(const Json::Value& data) {
    takeCoins(data);
    globals().moreGamesDot = false;
}

// With a type other than these two the stored login stays as it was, and just the coins are taken.
void takeBinding(const Json::Value& data) {
    if (const int type = json::getInt(data, "type"); type == kByName || type == kByPhone) {
        me().sid = type == kByName ? kLoginAccount : kLoginPhone;
        me().account = json::getString(data, type == kByName ? "username" : "phoneno");
        storeLogin(me().sid, me().account, json::getString(data, "password"));
    }
    takeCoins(data);
}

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
    takeCoins(data);
    toast(formatted("恭喜您获得系统赠送%d金币，今天运气不错，将会获得多次赠送。",
                    json::getInt(data, "rewardMoney")));
}

void takeSafeBalances(const Json::Value& data) {
    takeCoins(data);
    me().safeMoney = json::getInt64(data, "freezemoney");
}

// "leaveRoll" replaces the total alone. `roll` and `roll1` keep their old values here, so a silent
// refresh asks for the full balances.
void takeExchangeOrder(const Json::Value& data) {
    takeCoins(data);
    me().coupons = json::getInt(data, "leaveRoll");
    shopModel::updateUserInfoSilently();
}

void adoptOrphanedReply(const httpRspMsg& reply) {
    if (!reply.ok || !reply.done()) return;
    // The view makes each `==` below compare text, not addresses.
    const std::string_view method = reply.tag;
    const Json::Value& data = reply.data;
    if (method == "Slots.bet" || method == "Slots.changeCard" || method == "Slots.settlement" ||
        method == kReliefMethod) {
        takeCoins(data);
    } else if (method == "Clientbase.loginReward") {
        takeLoginReward(data);
    } else if (method == "Clientbase.rewardPromotion") {
        takePromotionReward(data);
    } else if (method == "Clientbase.guestBingding") {
        takeBinding(data);
    } else if (method == "Bank.saveMoney" || method == "Bank.getMoney") {
        takeSafeBalances(data);
    } else if (method == kBuyVipMethod) {
        adoptVip(reply);
    } else if (method == kCreateExchangeOrder) {
        takeExchangeOrder(data);
    } else {
        return;
    }
    post(kUpdateMyInfo);
}

}  // namespace niu
