/*
 * Finds a room's quick-buy product by the name in its fastpayname, and offers it through the
 * fastPay popup or the shop model's dialog. The shorter offerQuickBuy forms end in the one with
 * three arguments.
 */
#include "shop/quick_buy.h"

#include "shop/fast_pay.h"

namespace niu {

const product* quickBuyProduct(const roomConfig* room) {
    return room ? shop().getGoodsBuyPid(room->fastpayname) : nullptr;
}

const product* quickBuyProductAt(size_t roomIndex) {
    const auto& rooms = globals().roomList;
    // An index past the end becomes a null room, so callers need no range check.
    return quickBuyProduct(roomIndex < rooms.size() ? &rooms[roomIndex] : nullptr);
}

std::string purchaseQuestion(const product& goods) {
    return formatted(goods.isOnPhoneBill() ? "通过手机话费支付%s购买%d金币?" : "支付%s购买%d金币？",
                     goods.price, goods.exchangenum);
}

void offerQuickBuy(const product* goods, const std::string& popupText, const std::string& dialogText) {
    if (!goods) return;
    if (globals().bankruptPayOpen) return fastPay::show(goods, popupText);
    shop().fastPay(goods->name, dialogText);
}

void offerQuickBuy(const product* goods, const std::string& text) {
    offerQuickBuy(goods, text, text);
}

void offerQuickBuy(const product* goods) {
    // The question dereferences the product, so null must be caught here already.
    if (goods) offerQuickBuy(goods, "", purchaseQuestion(*goods));
}

}  // namespace niu
