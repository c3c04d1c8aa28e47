#pragma once

#include "app/public_data.h"
#include "shop/shop_model.h"

// The quick-buy offer as the lobby and the games make it:
//
//     offerQuickBuy(quickBuyProductAt(1), formatted("您的金币不足,需要%lld金币才能下注", leastBet));
namespace niu {

/// The room's quick-buy product; null without a room, or when the product is not loaded.
const product* quickBuyProduct(const roomConfig* room);
/// The same for the room at that place in the room list.
const product* quickBuyProductAt(size_t roomIndex);

/// Asks whether to pay the price for the coins, and says so when it goes on the phone bill.
std::string purchaseQuestion(const product& goods);

/// Makes the offer as a popup while the operator's switch is on, and as a yes/no dialog otherwise. Without a
/// product nothing happens.
void offerQuickBuy(const product* goods, const std::string& popupText, const std::string& dialogText);
/// With one text for both.
void offerQuickBuy(const product* goods, const std::string& text);
/// For a "buy coins" button: the popup gives no reason, and the dialog asks `purchaseQuestion`.
void offerQuickBuy(const product* goods);

}  // namespace niu
