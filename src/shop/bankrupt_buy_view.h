#pragma once

#include <array>

#include "shop/offer_view.h"

namespace niu {

/// The offer to a bankrupt player: picking one of three gift boxes buys it, and its delivery opens all three.
/// A player who leaves still bankrupt asks for the free relief, whose reply the scene underneath handles.
///
///     add(BankruptBuyView::create(), {.z = kOverlayZ})->showProduct();
class BankruptBuyView : public OfferView {
public:
    BankruptBuyView();
    static BankruptBuyView* create() { return make<BankruptBuyView>(); }

    /// Names the price, or leaves at once when the product is not loaded.
    void showProduct();
    void dismiss() { removeFromParent(); }

private:
    struct GiftBox {
        Ref<Button> chest;
        Ref<Sprite> glow;
        Ref<AtlasLabel> number;
    };

    GiftBox addGiftBox(Box* shelf, Anchor side, float inset, int tag);
    void showFee(const std::string& fee);
    void showAnim();
    void stillBoxes();
    void onRewardClick(Widget* sender);
    void onCloseClick();
    void httpReqSuccess(const httpRspMsg& reply) override;
    void showResult(int64_t coins, int64_t box1, int64_t box2);

    Ref<Sprite> frame_;
    std::array<GiftBox, 3> boxes_;
    Ref<Label> feeLine_;
    int picked_ = 0;       ///< The picked box's tag, from 1.
    std::string orderNo_;  ///< The pay centre's number of the purchase, once its order is accepted.
};

}  // namespace niu
