#pragma once

#include "app/prelude.h"

namespace niu {

inline constexpr char kCreateExchangeOrder[] = "Exchangemanger.createExtOrder";

/// Orders a good for coupons, behind the busy indicator. `params` holds what that kind of good needs besides.
void orderExchange(int gid, Json::Value params = json::object());

}  // namespace niu
