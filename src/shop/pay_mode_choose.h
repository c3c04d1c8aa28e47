#pragma once

#include "shop/product.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The popup in which the player picks how to pay for one product. A button places the order and leaves the
/// popup open; its tag is its pay mode.
class payModeChoose : public baseView, public SingleInstance<payModeChoose> {
public:
    payModeChoose() { initWithBlack(); }

    /// A fresh, empty chooser in place of the open one; one of the two builders fills it.
    static payModeChoose* show() { return reopen(); }

    /// Every way to pay for the product.
    void goodsInfoOfChoose(const product& goods, int source);
    /// Every way but the phone bill.
    void noDuanDaiChoose(const product& goods, int source);
    /// Lets the offer whose purchase the chooser is for hear the answers to the orders placed from it.
    void orderFor(baseView& offer) { offer_ = &offer; }

private:
    Sprite* addFrame(const product& goods, int source);
    Button* payModeButton(const char* picture, int payMode);
    void payModeClicked(Widget* sender);
    void httpReqError(const httpRspMsg&) override {}

    int gid_ = 0;
    int source_ = SOURCE_SHOP;
    Ref<baseView> offer_;
};

}  // namespace niu
