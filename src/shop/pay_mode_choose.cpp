/*
 * Fills the chooser with buttons for the ways to pay and turns a tap into an order. Either builder
 * goes through addFrame, which clears the popup and notes the product's id and source. The tapped
 * button's tag then supplies the pay mode, and payModeClicked hands all of it to the shop model.
 */
#include "shop/pay_mode_choose.h"

#include "app/public_data.h"
#include "shop/shop_model.h"
#include "ui/forms.h"
#include "ui/loading.h"

namespace niu {
namespace {

constexpr int kWalletMode = 1;
/// The pay centre takes both kinds of card under one mode.
constexpr int kCardMode = 3;

}  // namespace

void payModeChoose::goodsInfoOfChoose(const product& goods, int source) {
    if (!goods.isOnPhoneBill()) return noDuanDaiChoose(goods, source);
    Sprite* frame = addFrame(goods, source);
    const Size tile = Picture("zf2_n.png").size();
    // Leaves about a third of the spare width at each side and between the tiles: a frame of 700
    // with tiles of 200 spares 300, so x is 99.
    const float x = (frame->width() - 2 * tile.width) * 0.33f;
    const float y = (frame->height() - 2 * tile.height) * 0.33f;
    // The tag is the global pay mode, because the product's own PMODE_PHONE_BILL must not go out
    // with an order.
    place(frame, payModeButton("zf3_n.png", globals().pmode), Anchor::TopLeft, {x, -y});
    place(frame, payModeButton("zf4_n.png", kWalletMode), Anchor::TopRight, {-x, -y});
    place(frame, payModeButton("zf5_n.png", kCardMode), Anchor::BottomLeft, {x, y});
    place(frame, payModeButton("zf6_n.png", kCardMode), Anchor::BottomRight, {-x, y});
}

void payModeChoose::noDuanDaiChoose(const product& goods, int source) {
    Sprite* frame = addFrame(goods, source);
    // Three tiles leave four equal gaps: 700 - 3 * 200 = 100, so 25 each.
    const float margin = (frame->width() - 3 * Picture("zf2_n.png").width()) * 0.25f;
    place(frame, payModeButton("zf4_n.png", kWalletMode), Anchor::Left, {margin, 0});
    place(frame, payModeButton("zf5_n.png", kCardMode));
    place(frame, payModeButton("zf6_n.png", kCardMode), Anchor::Right, {-margin, 0});
}

Sprite* payModeChoose::addFrame(const product& goods, int source) {
    removeAllChildren();
    gid_ = goods.gid;
    source_ = source;
    Sprite* frame = addPanel("zf1_n.png", close, kFormCloseInset);
    addTitleRibbon(frame, "title_pay_mode.png");
    return frame;
}

Button* payModeChoose::payModeButton(const char* picture, int payMode) {
    return button("zf2_n.png")
        ->caption(picture)
        ->tagged(payMode)
        ->onTap(this, &payModeChoose::payModeClicked);
}

void payModeChoose::payModeClicked(Widget* sender) {
    Loading::show("请求下单...");
    shop().androidOrder(sender->tag(), gid_, source_, offer_);
}

}  // namespace niu
