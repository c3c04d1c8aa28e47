#pragma once

#include "app/prelude.h"

namespace niu {

inline constexpr char kCreateExchangeOrder[] = "Exchangemanger.createExtOrder";

/// The parameters of an order of a good for coupons, sent to the exchange API behind the busy indicator,
/// which this shows. `params` holds what that kind of good needs besides.
Json::Value exchangeOrder(int gid, Json::Value params = json::object());

}  // namespace niu
