#pragma once

#include "shop/offer_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The quick-buy popup: why the player needs coins, and one product. It stays open after a purchase.
class fastPay : public OfferView, public SingleInstance<fastPay> {
public:
    fastPay(const product* goods, const std::string& text);

    /// Does nothing while one is open. Without a product it shows only the text.
    static void show(const product* goods, const std::string& text) { open(goods, text); }

private:
    void addContents(Sprite* frame);
    void buy();
    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg& reply) override;

    bool ordering_ = false;
};

}  // namespace niu
