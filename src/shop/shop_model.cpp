/*
 * Loads the product list and handles the HTTP replies that concern the shop. getProductList fills
 * products_ from the cache in the settings or asks the pay centre, whose answer reaches
 * onProductList through httpReqSuccess, is cached whole and then read back through the billing
 * filter. Lookups therefore see what the pay mode and operator allowed at the last load. Orders,
 * deliveries, cards and balance refreshes come back through the same handlers, which tell them
 * apart by tag.
 */
#include "shop/shop_model.h"

#include "app/local_info.h"
#include "app/public_data.h"
#include "engine/core/immortal.h"
#include "engine/storage/settings.h"
#include "shop/reply_effects.h"
#include "ui/base_layer.h"
#include "ui/loading.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kGoodsKey[] = "goodsListKey";
constexpr char kVersionKey[] = "vershop";

/// Each way of billing a phone has one of the two small prices, 5 or 6 yuan, and not the other.
bool canBeBilled(int yuan, int payMode, int mobileOperator) {
    // Only mode 16 looks at the operator: operator 1 loses the price of 5, operators 2 and 3 lose
    // 6, and any other keeps both. Thus 6 yuan in mode 16 passes for operator 1 but not for 2.
    // Prices other than 5 and 6 pass in every mode.
    switch (payMode) {
        case 16:
            if (mobileOperator == 1) return yuan != 5;
            return yuan != 6 || (mobileOperator != 2 && mobileOperator != 3);
        case 29: return yuan != 6;
        case 30: return yuan != 5;
        default: return true;
    }
}

const char* cardOutcome(int result) {
    switch (result) {
        case 1: return "兑换成功，请留意发货提醒！";
        case -1: return "卡号或密码错误，请重新输入！";
        case -2:
        case -4: return "卡已被封停,请联系客服！";
        case -3: return "该卡已经被使用";
        default: return "兑换失败，请联系客服！";
    }
}

}  // namespace

shopModel::shopModel() {
    observe(kHttpReply, &shopModel::httpReqSuccess);
    observe(kHttpError, &shopModel::httpReqError);
    observe(kOrphanedReply, [](const httpRspMsg& reply) { adoptOrphanedReply(reply); });
}

shopModel* shopModel::getInstance() {
    return &immortal<shopModel>();
}

void shopModel::httpReqSuccess(const httpRspMsg& reply) {
    if (!reply.ok) return abandonRequest(reply);
    const bool done = reply.done();
    if (reply.tag == kShopList && done) {
        onProductList(json::getArray(reply.data, "list"));
    } else if (reply.tag == kCreateOrder) {
        // Taken out before the branch, so the model lets go of the offer whether the order was
        // accepted or refused.
        const Ref<baseView> offer = takeOfferOf(reply.number);
        done ? onOrderAccepted(reply, offer) : onOrderRefused(reply, offer);
    } else if (reply.tag == kGetPayInfo) {
        onPayInfo(reply);
    } else if (reply.tag == kEmployCard) {
        Loading::remove();
        toast(cardOutcome(reply.result()));
    } else if (reply.tag == kGetGameInfo && done) {
        takeGameInfo(reply.data);
    }
}

void shopModel::httpReqError(const httpRspMsg& reply) {
    abandonRequest(reply);
    toast("网络出错");
}

void shopModel::abandonRequest(const httpRspMsg& reply) {
    // The offer is dropped unused: with no outcome to report, its entry must not stay behind in
    // the map.
    if (reply.tag == kCreateOrder) takeOfferOf(reply.number);
    // Only these requests end the busy indicator; a failed list load or silent balance refresh
    // must not remove one that belongs to something else.
    if (reply.tag == kCreateOrder || reply.tag == kGetPayInfo || reply.tag == kEmployCard) Loading::remove();
}

void shopModel::getProductList() {
    // The order of the tests matters, because getAllGoods also replaces products_: it runs only
    // when the stored version is current. A stored 4 against a vershop of 5 goes straight to the
    // pay centre, as does a missing version, read as -1.
    if (settings().getInt(kVersionKey, -1) >= globals().vershop && getAllGoods()) return;
    ask({}, kShopList, json::object({{"version", 0}, {"gameid", kGameId}}), PHP_PAYCENTER);
}

void shopModel::onProductList(const Json::Value& list) {
    products_.clear();
    for (const Json::Value& element : list) products_.push_back(product::fromReply(element));
    // The cache holds every product, so that another pay mode or operator needs no new fetch.
    saveAllGoods();
    // Until here products_ holds the unfiltered reply; reading the cache back applies canBeBilled.
    // Filtering before the save would lose the hidden products from the cache.
    getAllGoods();
}

void shopModel::saveAllGoods() const {
    Json::Value list(Json::arrayValue);
    for (const product& goods : products_) list.append(goods.toCache());
    settings().set(kGoodsKey, json::write(list));
    settings().set(kVersionKey, globals().vershop);
}

bool shopModel::getAllGoods() {
    const auto list = json::parseArray(settings().getString(kGoodsKey));
    if (!list) return false;
    const int mobileOperator = localInfo::getMobileOperator();
    products_.clear();
    for (const Json::Value& element : *list) {
        product goods = product::fromCache(element);
        if (canBeBilled(goods.price_int, globals().pmode, mobileOperator))
            products_.push_back(std::move(goods));
    }
    return true;
}

product* shopModel::getGoodsBuyPid(const std::string& name) {
    for (product& goods : products_)
        if (goods.name == name) return &goods;
    if (products_.empty()) {
        // Resetting the version makes the cache count as outdated for any vershop above 0, so the
        // list is fetched anew. This call still returns null; a later one can find the product.
        settings().set(kVersionKey, 0);
        getProductList();
    }
    return nullptr;
}

const product* shopModel::getMostExpensiveGoodsForFastPay() {
    const product* dearest = nullptr;
    for (const roomConfig& room : globals().roomList) {
        const product* goods = getGoodsBuyPid(room.fastpayname);
        // Starting from 0 leaves out products without a positive price, and a tie keeps the
        // earlier room's product: of 6, 30 and 30 the first 30 wins. The pointer stays valid
        // through the loop, since a lookup reloads the list only while it is empty.
        if (goods && goods->price_int > (dearest ? dearest->price_int : 0)) dearest = goods;
    }
    return dearest;
}

void shopModel::exchangeCard(const std::string& cardNo, const std::string& password) {
    // Stays up until the card's reply or failure reaches httpReqSuccess or abandonRequest, which
    // remove it.
    Loading::show("兑换验证中...");
    ask({}, kEmployCard, json::object({{"cardno", cardNo}, {"password", password}, {"gameid", kGameId}}),
        PHP_PAYCENTER);
}

uint64_t shopModel::updateUserInfoSilently(const Awaiting& earlier) {
    getInstance();  // Somebody must hear the reply.
    return ask(earlier, kGetGameInfo);
}

uint64_t shopModel::ask(const Awaiting& earlier, const std::string& method, Json::Value params,
                        phpModule module) {
    return BaseLayer::expectForShownScene(callApi(earlier, method, std::move(params), module));
}

}  // namespace niu
