#pragma once

#include <map>
#include <vector>

#include "services/http_req.h"
#include "shop/product.h"

namespace niu {

class baseView;

/// One purchase, from its accepted order to its delivery.
struct paymentRecord {
    enum Status { kEmpty = 0, kDelivered = 1, kUnconfirmed = 2, kOrdered = 3 };

    product goods;  ///< Nameless for an offer's purchase, of which no record is stored.
    Status status = kEmpty;
    std::string orderNo;
    std::string payTime;
    /// The offer that asked for it, if any, for which the chooser that opens after a failed payment orders.
    Ref<baseView> offer;
    int orderedBy = 0;  ///< The user id of the player who ordered it.
};

/// The number of a "Clientbase.getPayInfo" request that the model has just made, for an offer that waits for
/// the delivery of its purchase to hear the answer.
inline constexpr Broadcast<const uint64_t> kDeliveryAsked{"delivery_asked"};

/// Knows what can be bought and what is being bought. From its first use on it hears every HTTP reply of the
/// application, whoever asked.
class shopModel : public Observer {
public:
    static constexpr char kCreateOrder[] = "Androidpay.createOrder";
    static constexpr char kGetPayInfo[] = "Clientbase.getPayInfo";
    static constexpr char kGetGameInfo[] = "Clientbase.getGameInfo";

    shopModel();
    static shopModel* getInstance();

    // Products. Every load replaces the list, so whoever keeps a product keeps a copy.

    /// Loads the list from the cache, or from the pay centre when the cache is out of date or damaged.
    void getProductList();
    const std::vector<product>& products() const { return products_; }
    /// Null when no such product is loaded. With none loaded at all, the list is asked for again.
    product* getGoodsBuyPid(const std::string& name);
    /// The dearest of the rooms' quick-buy products, or null.
    const product* getMostExpensiveGoodsForFastPay();

    // Offers; shop/quick_buy.h has the forms that games share.

    /// Asks the question, and on a yes orders that product with the default pay mode.
    void fastPay(const std::string& name, const std::string& text);
    /// Offers the dearest quick-buy product, giving the reason first.
    void buyRoomMostExpensiveGoods(const std::string& reason);
    /// An offer's buy button: orders a phone-bill product at once, and opens the chooser for any other. The
    /// offer hears the answers to the orders made for it, whichever of the two ways.
    void buyOffer(const product& goods, OrderSource source, baseView& offer);

    // Orders and deliveries.

    /// The offer that orders, if any, hears the answer, and stays the asker of the orders placed for the same
    /// purchase from the chooser that opens again when it fails.
    uint64_t androidOrder(int payMode, int gid, int source, baseView* offer = nullptr);
    /// A game server says that this order was delivered.
    void needupdateInfo(const std::string& orderNo);
    void exchangeCard(const std::string& cardNo, const std::string& password);
    /// Brings the player's balances up to date, with no busy indicator, once what changes them has been
    /// answered, and the requests of any methods given.
    static uint64_t updateUserInfoSilently(const Awaiting& earlier = {});

    /// The host's two reports of how a payment ended.
    void sendSMSisOK1(int result);
    void sendSMSisOK(int result, const std::string& productName, int source);

private:
    static constexpr char kShopList[] = "Shoplist.get";
    static constexpr char kEmployCard[] = "Cardapi.employ";

    /// Every request of the model's is made on behalf of the scene on screen, which hears the answer too.
    static uint64_t ask(const Awaiting& earlier, const std::string& method,
                        Json::Value params = json::object(), phpModule module = PHP_USER);
    void httpReqSuccess(const httpRspMsg& reply);
    void httpReqError(const httpRspMsg& reply);
    void abandonRequest(const httpRspMsg& reply);

    void onProductList(const Json::Value& list);
    void saveAllGoods() const;
    /// False, and the list stays, when the cache cannot be read.
    bool getAllGoods();

    void buyIt(const std::string& name);
    /// The offer that asked for that order, which the model holds only until the order is answered.
    Ref<baseView> takeOfferOf(uint64_t order);
    void onOrderAccepted(const httpRspMsg& reply, baseView* offer);
    void onOrderRefused(const httpRspMsg& reply, baseView* offer);
    void onPayInfo(const httpRspMsg& reply);
    void recordCurPay(const httpRspMsg& reply, baseView* offer);
    void saveCurPayRecord() const;
    void clearCurPayRecord() { purchase_ = {}; }

    std::vector<product> products_;
    paymentRecord purchase_;
    std::string lastCredited_;
    /// The offers that asked for orders not yet answered, by the number of the order's request.
    std::map<uint64_t, Ref<baseView>> offerOrders_;
};

inline shopModel& shop() {
    return *shopModel::getInstance();
}

}  // namespace niu
