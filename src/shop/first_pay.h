#pragma once

#include "shop/offer_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The first-recharge popup: multiplied coins, horns and coupons with the player's first purchase.
class firstPay : public OfferView, public SingleInstance<firstPay> {
public:
    firstPay();

    static void show() { open(); }

private:
    /// Adds the three lines of gifts from `top` down, and gives their height.
    float addGifts(Sprite* frame, float top);
    void buy();
};

}  // namespace niu
