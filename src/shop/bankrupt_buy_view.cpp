/*
 * Sells one product through a choice of three gift boxes. showProduct copies the product and names
 * its price, and a timer wobbles the boxes until one is tapped. The tap stops the timer, locks the
 * boxes and places the order. The order's answer yields a number, and only a delivery with that
 * number opens the boxes through showResult.
 */
#include "shop/bankrupt_buy_view.h"

#include "app/myinfo.h"
#include "engine/core/random.h"
#include "shop/reply_effects.h"
#include "shop/shop_model.h"
#include "ui/transitions.h"

namespace niu {
namespace {

constexpr Color kFeeColor{163, 43, 43};
constexpr int kUnopenedNumber = 1000;
constexpr float kWobbleTurnSeconds = 1;

}  // namespace

BankruptBuyView::BankruptBuyView() : frame_(addFrame("bztk.png", "mrdlgb.png", [this] { onCloseClick(); })) {
    const Size half{frame_->width(), frame_->height() / 2};
    const Picture title("xybxxsqz.png");
    place(frame_, sprite(title), Anchor::Top, {0, -0.6f * title.height()});
    const std::string promise = formatted("最低获得%lld金币，额外赠送不设上限，点击领取!", me().bankruptGold);
    place(frame_, label(promise, 26, kSand)->area(half, Align::Centre, Align::Centre), Anchor::Top,
          {0, 20 - title.height()});

    Box* shelf = place(frame_, box(half), Anchor::Bottom, {0, 55});
    // The tags run from 1, so that 0 in `picked_` can mean that no box has been picked.
    boxes_ = {addGiftBox(shelf, Anchor::Left, 30, 1), addGiftBox(shelf, Anchor::Centre, 0, 2),
              addGiftBox(shelf, Anchor::Right, -30, 3)};
    // The question mark holds the place of the price until showProduct replaces the line.
    showFee("需信息费?元,客服电话");
    schedule(&BankruptBuyView::showAnim, kWobbleTurnSeconds, {.delay = 0.05f});
    myTransition::scalingnode(frame_);
}

// The glow lies on the shelf behind the chest, so it does not tilt when the chest wobbles. The
// number is the chest's child, and its first value stays hidden until showResult overwrites it.
BankruptBuyView::GiftBox BankruptBuyView::addGiftBox(Box* shelf, Anchor side, float inset, int tag) {
    Button* chest = button("bzbx.png")->tagged(tag)->onTap(this, &BankruptBuyView::onRewardClick);
    place(shelf, chest, side, {inset, 0});
    Sprite* glow = put(shelf, sprite("xzzsxzjb.png"), chest->position(), {.z = -1});
    glow->run(act::forever(act::rotateBy(2, 360)));
    glow->setVisible(false);
    AtlasLabel* number =
        put(chest, figures(kUnopenedNumber, "shuzi21_n.png", {22, 28}), {chest->width() / 2, 45});
    number->setScale(0.6f);
    number->setVisible(false);
    return {chest, glow, number};
}

void BankruptBuyView::showFee(const std::string& fee) {
    if (feeLine_) feeLine_->removeFromParent();
    feeLine_ = addFeeLine(frame_, fee, 22, kFeeColor, 12);
}

void BankruptBuyView::showProduct() {
    const product* goods = shop().getGoodsBuyPid(me().bankruptGoodsName);
    // Leaving through onCloseClick rather than dismiss lets a player who is still bankrupt get the
    // relief request.
    if (!goods) return onCloseClick();
    goods_ = *goods;
    showFee(formatted("需信息费%s元,客服电话", goods_.price));
}

/// One box at a time wobbles, and now and then all rest.
void BankruptBuyView::showAnim() {
    // A wobble cut off halfway would leave its box tilted, so every box is set upright before the
    // next draw.
    stillBoxes();
    // Three boxes give four outcomes: 0 to 2 name a box, and 3 lets all of them rest.
    const size_t chosen = randomBelow(boxes_.size() + 1);
    if (chosen == boxes_.size()) return;
    boxes_[chosen].chest->run(
        act::forever(act::sequence({act::rotateBy(0.15f, 5), act::rotateBy(0.15f, -5)})));
}

void BankruptBuyView::stillBoxes() {
    for (const GiftBox& gift : boxes_) {
        gift.chest->stopAllActions();
        gift.chest->setRotation(0);
    }
}

void BankruptBuyView::onRewardClick(Widget* sender) {
    // The timer has to go before the boxes are stilled for good, or its next turn would set one
    // wobbling again.
    unschedule(&BankruptBuyView::showAnim);
    picked_ = sender->tag();
    stillBoxes();
    for (const GiftBox& gift : boxes_) gift.chest->setTouchable(false);
    // From now on a delivery that the model asks for may be that of this purchase; its order number tells.
    observe(kDeliveryAsked, [this](uint64_t number) { expect(number, Awaited::Asker::Another); });
    shop().buyOffer(goods_, SOURCE_BANKRUPT, *this);
}

void BankruptBuyView::onCloseClick() {
    // After a delivery that ended the bankruptcy, closing asks for nothing.
    if (me().isBankrupt()) callApi(kReliefMethod);
    dismiss();
}

/// Hears the answers to its own orders, and to every delivery asked for since the pick.
void BankruptBuyView::httpReqSuccess(const httpRspMsg& reply) {
    if (reply.is(shopModel::kCreateOrder) && reply.done()) orderNo_ = json::getString(reply.data, "pdealno");
    if (!reply.is(shopModel::kGetPayInfo) || !reply.done()) return;
    if (json::getInt(reply.data, "source") != SOURCE_BANKRUPT) return;
    // An earlier offer's purchase, or one whose order has not been answered yet.
    if (orderNo_.empty() || json::getString(reply.data, "pdealno") != orderNo_) return;
    showResult(json::getInt64(reply.data, "exchangenum"), json::getInt64(reply.data, "box1"),
               json::getInt64(reply.data, "box2"));
}

void BankruptBuyView::showResult(int64_t coins, int64_t box1, int64_t box2) {
    int64_t other = box1;
    for (const GiftBox& gift : boxes_) {
        gift.number->setVisible(true);
        const bool picked = gift.chest->tag() == picked_;
        // The two boxes not picked take `box1` and `box2` in order. With `picked_` 2, the first
        // box shows `box1` and leaves `box2` in `other`, the second shows `coins`, and the third
        // shows `box2`.
        gift.number->setText(std::to_string(picked ? coins : std::exchange(other, box2)));
        gift.chest->setPictures("xzzs.png");
        gift.glow->setVisible(picked);
    }
}

}  // namespace niu
