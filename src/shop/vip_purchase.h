#pragma once

#include "services/http_req.h"
#include "ui/layout.h"

// Buying VIP days with coins.
namespace niu {

inline constexpr char kBuyVipMethod[] = "Exchange.money2vip";
inline constexpr char kVipFailedText[] = "购买vip失败，请稍后重试或联系客服";

enum VipResult { kVipBought = 1, kVipTooDear = -1 };

/// Names the price in a dialog on `parent`, and buys when the player agrees; `asked` learns the number of
/// that request.
void offerVip(Node* parent, std::function<void(uint64_t)> asked = {});
/// What a yes to any such dialog does. The scene on screen hears the answer, as one asked on its behalf.
uint64_t buyVIPOk();

/// Writes an accepted purchase into the player's record.
void adoptVip(const httpRspMsg& reply);

/// Adopts and announces a purchase, or leads a player who is short of coins to the shop. True when it was
/// made.
bool settleVipPurchase(const httpRspMsg& reply);

}  // namespace niu
