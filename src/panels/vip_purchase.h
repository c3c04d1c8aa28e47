#pragma once

#include "services/http_req.h"
#include "ui/layout.h"

// Buying VIP days with coins, as the profile and the daily panel offer it.
namespace niu {

inline constexpr char kBuyVipMethod[] = "Exchange.money2vip";
inline constexpr char kVipFailedText[] = "购买vip失败，请稍后重试或联系客服";

enum VipResult { kVipBought = 1, kVipTooDear = -1 };

/// Names the price in a dialog on `parent`, and buys when the player agrees.
void offerVip(Node* parent);

/// Writes an accepted purchase into the player's record.
void adoptVip(const httpRspMsg& reply);

}  // namespace niu
