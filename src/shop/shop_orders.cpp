// The road of a purchase: offer, order, the host's payment, delivery and the stored record.
#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/storage/settings.h"
#include "net/udp_message.h"
#include "shop/fast_pay.h"
#include "shop/pay_mode_choose.h"
#include "shop/reply_effects.h"
#include "shop/shop_model.h"
#include "ui/alert_view.h"
#include "ui/loading.h"
#include "ui/speaker.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kRecordsKey[] = "payRecordListKey";
constexpr Json::ArrayIndex kOlderRecordsKept = 10;
constexpr int kPaid = 1;
constexpr char kPaymentFailed[] = "购买请求失败或者取消了,可选择其他方式";

enum ProductType { kVipProduct = 3, kHornProduct = 4 };
enum PayInfoResult { kCredited = 1, kNothingDue = -1 };

/// Whether the player who ordered is the one signed in now. One who has signed out since has left the screens
/// that ordered: what is on screen then, the busy indicator among it, belongs to the next sign-in.
bool isSignedIn(int orderedBy) {
    return orderedBy != 0 && orderedBy == me().uid;
}

bool isPaidBySms(const Json::Value& order) {
    constexpr std::array kSmsPayModes{16, 30, 36};
    return std::count(kSmsPayModes.begin(), kSmsPayModes.end(), json::getInt(order, "pmode")) > 0;
}

std::string deliveryText(int type, int amount) {
    switch (type) {
        case kVipProduct:
            return amount > 0 ? formatted("购买VIP成功，开启仓库和私人场，赠送%d金币", amount)
                              : "购买VIP成功，开启仓库和私人场";
        case kHornProduct: return formatted("购买小喇叭成功，获得%d个小喇叭", amount);
        default: return formatted("购买成功，得到%d金币", amount);
    }
}

Json::Value storedForm(const paymentRecord& purchase) {
    // A receipt and a transaction id come only with purchases in an application store.
    return json::object({{"pname", purchase.goods.name},
                         {"pnowmoney", purchase.goods.exchangenum},
                         {"price", purchase.goods.price},
                         {"status", purchase.status},
                         {"orderserialnumber", purchase.orderNo},
                         {"verificatison", ""},
                         {"paytime", purchase.payTime},
                         {"transactionid", ""},
                         {"uid", me().uid}});
}

}  // namespace

void shopModel::fastPay(const std::string& name, const std::string& text) {
    question([this, name] { buyIt(name); })->show(text);
}

void shopModel::buyIt(const std::string& name) {
    product* goods = getGoodsBuyPid(name);
    if (!goods) return;
    Loading::show("请求下单...");
    goods->pmode = PMODE_PHONE_BILL;
    androidOrder(globals().pmode, goods->gid, SOURCE_QUICK_PAY);
    UdpMessage::sendAction("lobby_fast_buy");
}

void shopModel::buyRoomMostExpensiveGoods(const std::string& reason) {
    const product* goods = getMostExpensiveGoodsForFastPay();
    if (globals().bankruptPayOpen) return niu::fastPay::show(goods, reason);
    if (!goods) return;
    const char* format = goods->isOnPhoneBill() ? "%s通过信息费支付%s购买%d金币？" : "%s支付%s购买%d金币？";
    fastPay(goods->name, formatted(format, reason, goods->price, goods->exchangenum));
}

void shopModel::buyOffer(const product& goods, OrderSource source, baseView& offer) {
    if (goods.isOnPhoneBill()) {
        androidOrder(globals().pmode, goods.gid, source, &offer);
        return;
    }
    payModeChoose* chooser = payModeChoose::show();
    chooser->orderFor(offer);
    chooser->goodsInfoOfChoose(goods, source);
}

uint64_t shopModel::androidOrder(int payMode, int gid, int source, baseView* offer) {
    // The purchase kept is that of the last reply, which must be that of the last order.
    const uint64_t number = ask(after(kCreateOrder), kCreateOrder,
                                json::object({{"gid", gid},
                                              {"mtype", localInfo::getMobileOperator()},
                                              {"pmode", payMode},
                                              {"source", source},
                                              {"imsi", localInfo::getIMSI()},
                                              {"imei", localInfo::getDeviceNO()},
                                              {"gameid", kGameId},
                                              {"money", static_cast<double>(me().coins)},
                                              {"coins", 0},
                                              {"appVersion", localInfo::getAndroidVersionCode()},
                                              {"uuid", localInfo::getUUID()}}),
                                PHP_PAYCENTER);
    if (offer && number != 0) {
        offer->expect(number, Awaited::Asker::Another);
        offerOrders_[number] = offer;
    }
    return number;
}

Ref<baseView> shopModel::takeOfferOf(uint64_t order) {
    const auto found = offerOrders_.find(order);
    return found == offerOrders_.end() ? nullptr : offerOrders_.extract(found).mapped();
}

void shopModel::onOrderAccepted(const httpRspMsg& reply, baseView* offer) {
    recordCurPay(reply, offer);
    const Json::Value& order = reply.data;
    const std::string name = json::getString(order, "name");
    if (isPaidBySms(order)) {
        localInfo::sendSMS(json::getString(order, "smsport"), json::getString(order, "smscontent"), name,
                           json::getInt(order, "source"));
    } else {
        constexpr double kLargest = std::numeric_limits<float>::max();
        const double price = std::clamp(json::getDouble(order, "price"), -kLargest, kLargest);
        localInfo::orderGoodsInfo(purchase_.orderNo, json::getString(order, "swiftnumber"), name,
                                  json::getInt(order, "pmode"), static_cast<float>(price));
    }
}

void shopModel::recordCurPay(const httpRspMsg& reply, baseView* offer) {
    const Json::Value& order = reply.data;
    const bool fromShop = json::getInt(order, "source") == SOURCE_SHOP;
    const product* goods = fromShop ? getGoodsBuyPid(json::getString(order, "name")) : nullptr;
    purchase_ = {goods ? *goods : product{},
                 paymentRecord::kOrdered,
                 json::getString(order, "pdealno"),
                 "",
                 offer,
                 reply.askedBy};
}

void shopModel::onOrderRefused(const httpRspMsg& reply, baseView* offer) {
    clearCurPayRecord();
    if (!isSignedIn(reply.askedBy)) return;
    Loading::remove();
    const Json::Value& order = reply.data;
    const bool bySms = isPaidBySms(order);
    if (const product* goods = getGoodsBuyPid(json::getString(order, "name"))) {
        const int source = json::getInt(order, "source");
        payModeChoose* chooser = payModeChoose::show();
        if (offer) chooser->orderFor(*offer);
        bySms ? chooser->noDuanDaiChoose(*goods, source) : chooser->goodsInfoOfChoose(*goods, source);
    }
    topNotice(bySms ? "短信支付方式暂时无法正常使用，请选择以下支付方式" : "下单失败，请选择其他方式支付");
}

void shopModel::sendSMSisOK1(int result) {
    Loading::remove();
    payModeChoose::close();
    if (result != kPaid) return toast(kPaymentFailed);
    AlertView::create()->setPositiveButton()->showOne("购买请求已发送，请您耐心等待购买结果或进行其他操作");
    UdpMessage::sendAction("wimi_sms_send");
}

void shopModel::sendSMSisOK(int result, const std::string& productName, int source) {
    if (result == kPaid) return sendSMSisOK1(result);
    const bool underWay = purchase_.status == paymentRecord::kOrdered;
    if (underWay && !isSignedIn(purchase_.orderedBy)) return;
    Loading::remove();
    if (const product* goods = getGoodsBuyPid(productName)) {
        payModeChoose* chooser = payModeChoose::show();
        // The payment that failed is that of the purchase under way, whose order was accepted.
        if (purchase_.offer) chooser->orderFor(*purchase_.offer);
        chooser->noDuanDaiChoose(*goods, source);
        UdpMessage::sendAction("wimi_sms_fail");
    }
    topNotice(kPaymentFailed);
}

void shopModel::needupdateInfo(const std::string& orderNo) {
    if (orderNo.empty() || orderNo == lastCredited_) return;
    Loading::show("发货中...");
    const uint64_t number = ask({}, kGetPayInfo, json::object({{"pdealno", orderNo}}));
    post(kDeliveryAsked, number);
}

void shopModel::onPayInfo(const httpRspMsg& reply) {
    Loading::remove();
    if (reply.result() != kCredited) {
        if (reply.result() != kNothingDue) purchase_.status = paymentRecord::kUnconfirmed;
        return;
    }
    lastCredited_ = json::getString(reply.data, "pdealno");
    toast(deliveryText(json::getInt(reply.data, "ptype"), json::getInt(reply.data, "exchangenum")));
    if (json::getInt(reply.data, "source") == SOURCE_FIRST_PAY) {
        globals().firstPayOpen = false;
        toast("您购买的首冲大礼包已经到账");
    }
    takeDelivery(reply.data);

    // A redeemed card or an earlier order may be delivered while this purchase still waits.
    if (purchase_.orderNo.empty() || purchase_.orderNo != lastCredited_) return;
    purchase_.status = paymentRecord::kDelivered;
    purchase_.payTime = localInfo::getCurTime();
    saveCurPayRecord();
    clearCurPayRecord();
}

void shopModel::saveCurPayRecord() const {
    Json::Value records(Json::arrayValue);
    if (!purchase_.goods.name.empty()) records.append(storedForm(purchase_));
    if (const auto older = json::parseArray(settings().getString(kRecordsKey))) {
        for (Json::ArrayIndex i = 0; i < std::min(older->size(), kOlderRecordsKept); ++i) {
            const Json::Value& record = (*older)[i];
            if (json::getString(record, "orderserialnumber") != purchase_.orderNo) records.append(record);
        }
    }
    settings().set(kRecordsKey, json::write(records));
}

}  // namespace niu
