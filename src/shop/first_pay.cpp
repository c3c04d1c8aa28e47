/*
 * Offers the first-purchase product with its multiplied coins and extra gifts. The constructor
 * looks the product up, stacks the title, three gift lines and the button downwards by measured
 * heights, and copies the product for buy. Without a product the frame stays bare.
 */
#include "shop/first_pay.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "shop/shop_model.h"
#include "ui/transitions.h"

namespace niu {
namespace {

constexpr Color kFeeColor{242, 93, 82};
constexpr float kLineHeight = 72;
constexpr int kGiftHorns = 2;
constexpr int kGiftHornsWorth = 10000;
/// The one price, in yuan, whose coins are trebled instead of doubled.
constexpr int kTreblingPrice = 2;

// The row starts with no width, because its length is known only once the pieces are in. A row too
// long is then scaled down: in a frame 600 wide, one of 625 gets 0.8.
void addLine(Sprite* frame, float top, std::initializer_list<Node*> pieces) {
    LinearBox* line = row({0, kLineHeight});
    for (Node* piece : pieces) line->append(piece, {.left = 3, .right = 3});
    line->setSize({line->used(), kLineHeight});
    line->setScale(std::min(1.0f, (frame->width() - 100) / line->used()));
    put(frame, line, {frame->width() / 2, frame->height() - top}, Anchor::Top);
}

}  // namespace

firstPay::firstPay() {
    Sprite* frame = addFrame("bztk.png", "mrdlgb.png", close);
    place(frame, sprite("jcyc.png"), Anchor::TopLeft);
    const product* goods = shop().getGoodsBuyPid(me().firstPayGoods);
    if (!goods) return;

    goods_ = *goods;
    place(frame, sprite("first_pay_ribbon.png"), Anchor::Top, {0, -12});
    // Measures from the frame's top to the title's foot. For a title 40 high that is 56: the lines
    // start at 106 and end at 322, and the button follows at 342.
    const float titleFoot = 16 + place(frame, label("首充翻倍", 36, kCream), Anchor::Top, {0, -16})->height();
    const float gifts = addGifts(frame, titleFoot + 50);
    place(frame, button("sc_ljlq.png")->onTap([this] { buy(); }), Anchor::Top,
          {0, -(titleFoot + 70 + gifts)});
    addFeeLine(frame, formatted("需要信息费%d元，客服电话", goods_.price_int), 24, kFeeColor, 10);
    myTransition::scalingnode(frame);
}

float firstPay::addGifts(Sprite* frame, float top) {
    const auto amount = [](int64_t number) { return figures(number, "sc_jbz.png", {38, 53}); };
    // At a price of 2, 20000 coins are shown as 60000; at other prices, as 40000.
    const int64_t multiplier = goods_.price_int == kTreblingPrice ? 3 : 2;
    addLine(frame, top,
            {sprite("song.png"), figures(multiplier, "sc_bsz.png", {44, 48}), sprite("sc_bz.png"),
             amount(goods_.exchangenum * multiplier), sprite("sc_jbwz.png")});
    addLine(frame, top + kLineHeight,
            {sprite("song.png"), figures(kGiftHorns, "sc_lbs.png", {24, 27}), sprite("scxlb.png"),
             amount(kGiftHornsWorth), sprite("sc_jbwz.png")});
    addLine(
        frame, top + 2 * kLineHeight,
        {sprite("song.png"), amount(globals().firstPayRoll), sprite("sc_zlqz.png"), sprite("sc_scslq.png")});
    return 3 * kLineHeight;
}

void firstPay::buy() {
    // The order goes out before the popup closes, since buyOffer is handed both `goods_` and the
    // popup itself.
    shop().buyOffer(goods_, SOURCE_FIRST_PAY, *this);
    close();
}

}  // namespace niu
