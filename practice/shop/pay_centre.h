#pragma once

#include "practice/shop/shelf.h"
#include "practice/world.h"

namespace practice {

/// Products, orders and their delivery. An order is paid by handing its ticket to the till, which is what the
/// desktop host does in place of sending an SMS or opening a payment kit.
class PayCentre {
public:
    static constexpr char kTillPath[] = "/till";

    explicit PayCentre(World& world);

private:
    /// What a paid order gives.
    struct Parcel {
        Goods kind = Goods::Coins;
        int source = 0;
        int64_t coins = 0;
        int horns = 0;
        int coupons = 0;
        int vipDays = 0;
    };
    struct OpenOrder {
        std::string ticket;
        int64_t number;
        const Product* product;
        int source;
    };

    ApiReply createOrder(const ApiCall& call);
    WebReply takePayment(const WebRequest& request);
    ApiReply redeemCard(const ApiCall& call);
    ApiReply reportDelivery(const ApiCall& call);

    /// The number of a new, unpaid order; 0 when it could not be stored.
    int64_t openOrder(int uid, std::string_view productName);
    Parcel parcelFor(const OpenOrder& order, const Account& buyer);
    bool deliver(int uid, int64_t number, const Parcel& parcel);
    void notifySoon(int uid, int64_t number, int triesLeft);
    void notify(int uid, int64_t number);

    World& world_;
    /// By player: a new order voids an earlier one that was never paid.
    std::map<int, OpenOrder> unpaid_;
    std::map<int64_t, Timer> notices_;
};

}  // namespace practice
