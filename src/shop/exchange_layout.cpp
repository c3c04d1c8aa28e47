// The look of the coupon exchange.
#include "app/myinfo.h"
#include "shop/exchange_scene.h"

namespace niu {
namespace {

constexpr char kCard[] = "duih5_n.png";
constexpr float kRecordHeight = 50;
constexpr Color kCountColor{255, 222, 0};
constexpr Color kNoteColor{115, 177, 244};

// Sets the texts in columns of a quarter of the width each, so it has room for four. At a width of
// 800 their centres lie at 100, 300, 500 and 700, and each text is fitted to 192. The heading and
// the records share it, which keeps their columns in line.
Node* logLine(std::initializer_list<std::string> texts, Size size, Color color) {
    Node* line = make<Node>(size);
    const float column = size.width / 4;
    float x = column / 2;
    for (const std::string& text : texts) {
        put(line, label(text, 26, color)->fitWidth(column - 8), {x, size.height / 2});
        x += column;
    }
    const Picture rule("duih30_n.png");
    place(line, sprite(rule, {size.width, rule.height()}), Anchor::Bottom);
    return line;
}

Node* recordRow(const exchangeRecord& record, Size size) {
    return logLine({record.name, formatted("花费%d星券", record.roll), record.extime, record.status}, size,
                   Color::White);
}

}  // namespace

exchangeScene::exchangeScene() : Storefront("兑换商品", "兑换记录") {
    Widget* panel = place(this, nineSlice("duih9_n.png", pageSize()), Anchor::Bottom);
    // Two cards have to fit side by side, and a card is never enlarged. With a width of 1280 each
    // may take 600, so a card 750 wide is scaled to 0.8 and one 500 wide stays at 1.
    goodsScale_ = std::min(1.0f, (width() - 80) / 2 / Picture(kCard).width());
    const Size tableSize{width() - 60, panel->height() - 70};
    goodsTable_ = put(panel, make<TableView>(this, Direction::Vertical, tableSize), {30, 30});
    recordPage_ = put(panel, box(tableSize + Size{0, 14}), {30, 30});
    const Size heading{tableSize.width, kRecordHeight};
    place(place(recordPage_, nineSlice("exchange_log_head.png", heading), Anchor::Top),
          logLine({"名称", "价格", "时间", "状态"}, heading, kCream));
    // The heading's height is taken off, so the rows end where the heading begins.
    recordTable_ = recordPage_->add(
        make<TableView>(this, Direction::Vertical, recordPage_->size() - Size{0, kRecordHeight}));
    recordPage_->setVisible(false);
    // The coupon lines have a node of their own, so that showGemTickets can clear them without
    // touching the rest.
    couponLines_ = add(make<Node>(), {.z = 2});
}

void exchangeScene::showGemTickets() {
    couponLines_->removeAllChildren();
    const auto addLine = [this](int count, const std::string& note, float depth) {
        const float room = cornerWidth() - 16;
        const Vec2 end{width() - 8, height() - depth};
        // The note goes first because its fitted width decides what is left for the count. With a
        // room of 200 the note gets at most 100; if it takes 80, the count is fitted to 120 and
        // ends 82 left of the note's right end.
        const float noteWidth =
            put(couponLines_, label(note, 18, kNoteColor)->fitWidth(room / 2), end, Anchor::Right)->width();
        put(couponLines_, label(formatted("星券:%d张", count), 22, kCountColor)->fitWidth(room - noteWidth),
            end - Vec2{noteWidth + 2, 0}, Anchor::Right);
    };
    // Two lines sit at depths 27 and 57, 15 to either side of the 42 that a single line uses.
    const bool twoKinds = me().roll1 > 0;
    addLine(me().roll, me().rollString, twoKinds ? 27 : 42);
    if (twoKinds) addLine(me().roll1, me().roll1String, 57);
}

size_t exchangeScene::numberOfCellsInTableView(TableView* table) {
    // Rounds up, so that an odd last good gets a row: 5 goods make 3 rows, and none make 0.
    return table == goodsTable_ ? (goods_.size() + 1) / 2 : records_.size();
}

Size exchangeScene::tableCellSizeForIndex(TableView* table, size_t) {
    return {table->width(), table == goodsTable_ ? Picture(kCard).height() * goodsScale_ : kRecordHeight};
}

Node* exchangeScene::tableCellAtIndex(TableView* table, size_t index) {
    const Size size = tableCellSizeForIndex(table, index);
    if (table == recordTable_) return recordRow(records_[index], size);

    Node* pair = make<Node>(size);
    // With 5 goods, row 2 shows good 4 on the left; the right side would be good 5, which does not
    // exist, and stays empty.
    for (size_t side = 0; side < 2 && 2 * index + side < goods_.size(); ++side) {
        const Vec2 centre{size.width * (side == 0 ? 0.25f : 0.75f), size.height / 2};
        put(pair, goodsCard(2 * index + side), centre)->setScale(goodsScale_);
    }
    return pair;
}

Node* exchangeScene::goodsCard(size_t index) {
    const exchangeGoods& goods = goods_[index];
    Sprite* card = sprite(kCard);
    Sprite* frame = place(card, sprite("duih6_n.png"), Anchor::Left, {40, 0});
    // A good has no picture until httpReqImg delivers it, so a stock one stands in.
    Sprite* picture = place(frame, sprite(goods.picture ? Picture(goods.picture) : Picture("yjz.png")));
    const float room = frame->width() - 30;
    // Shrinks a large picture and leaves a small one alone: with a room of 100, a picture of 200
    // by 150 gets 0.5, and one of 80 by 60 gets 1.
    picture->setScale(room / std::max({room, picture->width(), picture->height()}));

    const float textWidth = card->width() / 2;
    LinearBox* facts =
        place(card, column({textWidth, card->height()}), Anchor::Left, {frame->width() + 70, 0});
    facts->append(label(goods.name, 35, kCream)->fitWidth(textWidth), {.top = 26}, Align::Start);
    facts->append(label(formatted("剩余数量:%d", goods.amount), 25), {.top = 4}, Align::Start);
    facts->append(label(formatted("需要%d星券", goods.roll), 25, kCountColor), {.top = 4}, Align::Start);
    // The button keeps the index, not the good, so buyBtnClicked checks it against the list of
    // that moment.
    facts->append(button("duih7_n.png", "duih7_s.png")->onTap([this, index] { buyBtnClicked(index); }),
                  {.top = 12}, Align::Start);
    return card;
}

}  // namespace niu
