#include "shop/shop_scene.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/storage/assets.h"
#include "net/messages/lobby_messages.h"
#include "services/audio_manage.h"
#include "shop/pay_mode_choose.h"
#include "shop/shop_model.h"
#include "ui/news.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr Color kCoinColor{255, 222, 0};
constexpr Color kPriceColor{82, 212, 31};
constexpr size_t kLongestCode = 15;
constexpr float kBadgeLeft = 30;
/// The same in every row, although the first is taller by a margin on top.
constexpr float kRowMiddle = 61;
/// The narrowest row that has room for an ornament between its texts and its price.
constexpr float kCloudsFitFrom = 1240;

enum Badge { kPopular = 1, kBargain = 2 };

Picture rowGround(size_t index) {
    return index == 0 ? "sch1_n.png" : "sch2_n.png";
}

std::pair<std::string, std::string> titleAndSecondLine(const product& goods) {
    const size_t split = goods.desc.find('#');
    if (split == std::string::npos) return {goods.name, goods.desc};
    return {goods.desc.substr(0, split), goods.desc.substr(split + 1)};
}

void addPictures(Node* cell, const product& goods) {
    const Picture badge(goods.label == kPopular ? "sch3_n.png" : "sch4_n.png");
    if (goods.label == kPopular || goods.label == kBargain)
        place(cell, sprite(badge), Anchor::TopLeft, {kBadgeLeft, 0});
    const Size room = Picture("scj1_n.png").size();
    const Vec2 centre{kBadgeLeft + badge.width() + 20 + room.width / 2, kRowMiddle};
    put(cell, sprite("shop_showcase.png"), centre);
    if (!peekAsset(goods.img)) return;

    // The server may name any picture that the game has, of whatever size.
    Sprite* picture = put(cell, sprite(goods.img), centre);
    picture->setScale(1 / std::max({1.0f, picture->width() / room.width, picture->height() / room.height}));
}

void addTexts(Node* cell, const product& goods) {
    const float left = Picture("sch3_n.png").width() + Picture("scj1_n.png").width() + 78;
    const float column = 0.3f * cell->width();
    const auto [title, secondLine] = titleAndSecondLine(goods);
    put(cell, label(title, 34, kCoinColor)->fitWidth(column), {left, kRowMiddle - 4}, Anchor::BottomLeft);
    put(cell, label(secondLine, 20, kCream)->fitWidth(column), {left, kRowMiddle - 8}, Anchor::TopLeft);
}

/// The price lies on a tag whose end is tucked under the buy button.
void addPrice(Node* cell, const product& goods, Button* buy) {
    constexpr float kTucked = 40;
    put(cell, buy, {cell->width() - 30, kRowMiddle - 2}, Anchor::Right, {.z = 1});
    Sprite* tag = put(cell, sprite("shop_price_tag.png"), {buy->bounds().origin.x + kTucked, kRowMiddle},
                      Anchor::Right);
    place(tag, label(goods.price, 30, kPriceColor)->fitWidth(tag->width() - kTucked - 24), Anchor::Centre,
          {-kTucked / 2 + 4, 0});
}

EditBox* codeBox(std::string_view placeholder) {
    const Picture ground("sch6_n.png");
    return make<EditBox>(ground, Size{0.6f * visibleSize().width, ground.height()}, 32.0f)
        ->placeholder(placeholder, kHintColor)
        ->maxLength(kLongestCode)
        ->mode(EditBox::Mode::Numeric);
}

}  // namespace

void toshop() {
    director().pushScene(shopScene::scene());
}

shopScene::shopScene() : Storefront("商品", "激活码兑换"), products_(shop().products()) {
    if (globals().cardOpen == 0) tabs_->showLeftOnly();
    addCoinLabel();
    table_ = add(make<TableView>(this, Direction::Vertical, pageSize()));
    table_->reloadData();
    addRedeemPage();
}

void shopScene::addCoinLabel() {
    constexpr float kPadding = 8;
    coins_ = label("金币:10000000000", 28, kCoinColor)->fitWidth(cornerWidth() - 2 * kPadding);
    put(this, coins_.get(), {width() - kPadding - coins_->width(), height() - 0.44f * bar_->height()},
        Anchor::Left, {.z = 2});
    coins_->fitWidth(coins_->width());
    updateMoney();
}

void shopScene::addRedeemPage() {
    LinearBox* page = add(column(pageSize()));
    page->append(label("激活码获取方式：请关注游戏活动中心", 28), {.left = 0.2f * width(), .top = 50},
                 Align::Start);
    const Ref<EditBox> number = page->append(codeBox("请输入激活码号"), {.top = 14});
    const Ref<EditBox> password = page->append(codeBox("请输入激活密码")->masked(), {.top = 20});
    Button* redeem = button("sch7_n.png", "sch7_s.png")->onTap([number, password] {
        playClick();
        shop().exchangeCard(number->text(), password->text());
    });
    page->append(redeem, {.top = 60});
    place(page, sprite("redeem_gifts.png"), Anchor::Bottom, {0, 8});
    page->setVisible(false);
    redeemPage_ = page;
}

void shopScene::showTab(TabPair::Side side) {
    table_->setVisible(side == TabPair::kLeft);
    redeemPage_->setVisible(side == TabPair::kRight);
}

void shopScene::onEnterTransitionDidFinish() {
    Storefront::onEnterTransitionDidFinish();
    observe(kUpdateMyInfo, &shopScene::updateMoney);
    updateMoney();
}

void shopScene::updateMoney() {
    coins_->setText(formatted("金币:%lld", me().coins));
}

void shopScene::onMessage(Message& message) {
    if (message.cmd == hasNewsMsg::kId) noteNews(message.as<hasNewsMsg>());
}

void shopScene::httpReqError(const httpRspMsg&) {
    toast("网络出错，请稍候重试");
}

Size shopScene::tableCellSizeForIndex(TableView*, size_t index) {
    return {width(), rowGround(index).height()};
}

Node* shopScene::tableCellAtIndex(TableView* table, size_t index) {
    Node* cell = make<Node>(tableCellSizeForIndex(table, index));
    place(cell, nineSlice(rowGround(index), cell->size()));
    if (cell->width() >= kCloudsFitFrom)
        put(cell, sprite("shop_row_clouds.png"), {cell->width() / 2 + 90, kRowMiddle});
    addPictures(cell, products_[index]);
    addTexts(cell, products_[index]);
    addPrice(cell, products_[index],
             button("sch5_n.png", "sch5_s.png")->onTap([this, index] { buyClicked(index); }));
    return cell;
}

void shopScene::buyClicked(size_t index) {
    playClick();
    payModeChoose::show()->goodsInfoOfChoose(products_[index], SOURCE_SHOP);
}

}  // namespace niu
