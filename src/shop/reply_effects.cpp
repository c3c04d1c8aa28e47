#include "shop/reply_effects.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "services/sign_ins.h"
#include "shop/exchange_order.h"
#include "shop/shop_model.h"
#include "shop/vip_purchase.h"
#include "ui/toast.h"

namespace niu {
namespace {

/// Whether a reply that sets that account's login may store it: no sign-in has stored a login since it was
/// asked for, or the login stored now is of that account. Every sign-in asked for since has stored its own,
/// but a registration stores one only through the sign-in that follows its acceptance. A later sign-in of
/// the same account does not outdate the reply: it stored what was typed, refused or not, while the reply
/// says what the server holds.
bool mayStoreLogin(const httpRspMsg& reply, const std::string& account) {
    return newestLoginStoringRequest() <= reply.number || (!account.empty() && account == storedAccount());
}

/// The login that a binding made; of kind `kLoginNone` when the reply names none.
struct BoundLogin {
    int kind = kLoginNone;
    std::string account;
};

BoundLogin boundLogin(const Json::Value& data) {
    switch (json::getInt(data, "type")) {
        case kByName: return {kLoginAccount, json::getString(data, "username")};
        case kByPhone: return {kLoginPhone, json::getString(data, "phoneno")};
        default: return {};
    }
}

/// Which the next start signs in with. A change of the login password that waits for the binding, asked while
/// the stored login was the guest's, concerns the account that the binding set.
void storeBoundLogin(const httpRspMsg& reply) {
    const BoundLogin bound = boundLogin(reply.data);
    if (bound.kind == kLoginNone) return;
    httpReq::getInstance()->accountSetBy(reply.number, bound.account);
    if (mayStoreLogin(reply, bound.account))
        storeLogin(bound.kind, bound.account, json::getString(reply.data, "password"));
}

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

void takeLoginReward(const Json::Value& data) {
    if (const int64_t coins = json::getInt64(data, "money"); coins > 0) me().coins = coins;
    me().loginRewardFlag = 0;
}

void takePromotionReward(const httpRspMsg& reply) {
    takeCoins(reply.data);
    me().rewardedGames.insert(json::getInt(reply.asked, "other_gameid"));
    globals().moreGamesDot = false;
}

void takeBinding(const httpRspMsg& reply) {
    storeBoundLogin(reply);
    if (const BoundLogin bound = boundLogin(reply.data); bound.kind != kLoginNone) {
        me().sid = bound.kind;
        me().account = bound.account;
    }
    takeCoins(reply.data);
}

void takeProfile(const httpRspMsg& reply) {
    me().nickname = json::getString(reply.asked, "mnick");
    me().sex = static_cast<int8_t>(json::getInt(reply.asked, "sex"));
}

void takeIcon(const httpRspMsg& reply) {
    me().picUrl = json::getString(reply.data, "icon");
}

void takeNewPassword(const httpRspMsg& reply) {
    if (mayStoreLogin(reply, reply.askedByAccount))
        globals().saveLoginPwd(json::getString(reply.asked, "newpassword"));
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

void takeSafePassword() {
    me().bankPasswordSet = 1;
}

void takeSafeBalances(const Json::Value& data) {
    takeCoins(data);
    me().safeMoney = json::getInt64(data, "freezemoney");
}

void takeExchangeOrder(const Json::Value& data) {
    takeCoins(data);
    me().coupons = json::getInt(data, "leaveRoll");
    shopModel::updateUserInfoSilently();
}

void adoptOrphanedReply(const httpRspMsg& reply) {
    if (!reply.ok || !reply.done()) return;
    const std::string_view method = reply.tag;
    if (method == kPasswordMethod) return takeNewPassword(reply);
    if (reply.askedBy != me().uid) {
        // Of a player who is gone, only the login stored for the next start.
        if (method == kBindingMethod) storeBoundLogin(reply);
        return;
    }

    const Json::Value& data = reply.data;
    if (method == "Slots.bet" || method == "Slots.changeCard" || method == "Slots.settlement" ||
        method == kReliefMethod) {
        takeCoins(data);
    } else if (method == "Clientbase.loginReward") {
        takeLoginReward(data);
    } else if (method == "Clientbase.rewardPromotion") {
        takePromotionReward(reply);
    } else if (method == kBindingMethod) {
        takeBinding(reply);
    } else if (method == kProfileMethod) {
        takeProfile(reply);
    } else if (method == kIconMethod) {
        takeIcon(reply);
        if (me().picture) post(kUpdatePic);
        return;
    } else if (method == "Bank.saveMoney" || method == "Bank.getMoney") {
        takeSafeBalances(data);
    } else if (method == kSafePasswordMethod) {
        takeSafePassword();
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
