/*
 * Builds a popup around one product and orders it on a tap. The constructor copies the product, so
 * the caller's pointer is not needed afterwards. For a product on the phone bill, `ordering_`
 * blocks further taps from the order until its answer or its failure clears it.
 */
#include "shop/fast_pay.h"

#include "app/public_data.h"
#include "shop/shop_model.h"
#include "ui/transitions.h"

namespace niu {
namespace {

constexpr Color kReasonColor{255, 244, 192};
constexpr Color kFeeColor{255, 187, 40};
constexpr int kGiftHorns = 1;

}  // namespace

fastPay::fastPay(const product* goods, const std::string& text) {
    Sprite* frame = addFrame("po1_n.png", "po2_n.png", close);
    const Sprite* title = place(frame, sprite("po3_n.png"), Anchor::Top, {0, 4});
    Box* band = place(frame, box({frame->width() - 100, 72}), Anchor::Top, {0, -title->height()});
    // With no reason to give, a slogan picture fills the band.
    if (text.empty()) {
        place(band, sprite("quick_buy_slogan.png"));
    } else {
        place(band, label(text, 24, kReasonColor)->area(band->size(), Align::Centre, Align::Centre));
    }
    // Without a product the popup ends here, with its band but no price and no button.
    if (!goods) return;

    goods_ = *goods;
    addContents(frame);
    place(frame, button("po8_n.png")->onTap([this] { buy(); }), Anchor::Bottom, {0, 60});
    addFeeLine(frame, formatted("需要信息费%d元，客服电话", goods_.price_int), 28, kFeeColor, 20);
    myTransition::scalingnode(frame);
}

void fastPay::addContents(Sprite* frame) {
    // A caption, and its number shrunk to the room that there is for it.
    const auto addItem = [frame](const char* picture, Vec2 offset, int number, float scale, float room) {
        const Sprite* caption = place(frame, sprite(picture), Anchor::TopLeft, offset);
        AtlasLabel* count = figures(number, "po9_n.png", {39, 53});
        // Shrinks a number to its room but never lifts it above `scale`: in a room of 330, a
        // number 660 wide gets 0.5. The lower bound of 1 keeps an empty width from dividing by
        // zero.
        count->setScale(std::min(scale, room / std::max(count->width(), 1.0f)));
        put(frame, count, caption->position() + Vec2{caption->width() / 2 + 4, 0}, Anchor::Left);
        return caption;
    };
    const float heap = place(frame, sprite("po7_n.png"), Anchor::TopLeft, {40, -170})->width();
    const Sprite* coins = addItem("po4_n.png", {heap + 50, -190}, goods_.exchangenum, 1, 330);
    const float giftsY = -220 - coins->height();
    const Sprite* horns = addItem("po5_n.png", {heap + 50, giftsY}, kGiftHorns, 0.6f, 70);
    // Starts 80 after the horns' caption, which leaves space for their count of at most 70.
    addItem("po6_n.png", {130 + heap + horns->width(), giftsY}, globals().fastPayRoll, 0.6f, 80);
}

void fastPay::buy() {
    // No busy indicator covers the button on this road, and a second tap would bill the phone again.
    if (ordering_) return;
    // Other ways of paying leave this false, so the button stays open to them.
    ordering_ = goods_.isOnPhoneBill();
    shop().buyOffer(goods_, SOURCE_QUICK_PAY, *this);
}

void fastPay::httpReqSuccess(const httpRspMsg& reply) {
    // A refused order clears the block as well, since the tag alone is compared.
    if (reply.tag == shopModel::kCreateOrder) ordering_ = false;
}

void fastPay::httpReqError(const httpRspMsg& reply) {
    if (reply.tag == shopModel::kCreateOrder) ordering_ = false;
    OfferView::httpReqError(reply);
}

}  // namespace niu
