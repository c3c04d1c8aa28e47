#pragma once

#include <string>

#include "app/prelude.h"

namespace niu {

/// Where a purchase was started. The pay centre echoes it, so it is kept as a plain int.
enum OrderSource { SOURCE_SHOP = 0, SOURCE_QUICK_PAY = 1, SOURCE_FIRST_PAY = 2, SOURCE_BANKRUPT = 3 };

/// The pay mode of a product that is billed on the phone bill. It is never sent with an order.
inline constexpr int PMODE_PHONE_BILL = 9;

/// One thing that the pay centre sells.
struct product {
    int gid = 0;
    int type = 0;
    std::string name;     ///< The key by which rooms, offers and replies name it.
    int exchangenum = 0;  ///< The coins or horns that it gives.
    std::string originmoney;
    int label = 0;  ///< The badge of its row in the shop.
    std::string img;
    std::string desc;  ///< A "#" splits it into a title and a second line.
    std::string price;
    std::string identifier;
    int price_int = 0;  ///< Whole yuan.
    int exptime = 0;
    int pmode = 0;

    bool isOnPhoneBill() const { return pmode == PMODE_PHONE_BILL; }

    static product fromReply(const Json::Value& element);
    static product fromCache(const Json::Value& element);
    Json::Value toCache() const;
};

}  // namespace niu
