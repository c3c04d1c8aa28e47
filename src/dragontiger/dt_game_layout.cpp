/*
 * Builds the table's node tree once, in the constructor, and keeps pointers to the pieces that
 * later change. Positions are derived from the measured sizes of pieces already placed, so the
 * order of the calls matters. Taps are wired here to the scene's handlers, while figures, pictures
 * and enabled states are filled in later from server messages.
 */
#include "app/myinfo.h"
#include "dragontiger/dt_game_scene.h"
#include "dragontiger/views/dt_bet_area.h"
#include "dragontiger/views/dt_chat_view.h"
#include "dragontiger/views/dt_chip_manager.h"
#include "dragontiger/views/dt_help_view.h"
#include "dragontiger/views/dt_info_view.h"
#include "dragontiger/views/dt_lushu_view.h"
#include "dragontiger/views/dt_op_menu.h"
#include "shop/warehouse.h"
#include "tables/chips/touch_tips.h"

namespace niu {
namespace {

constexpr int kMenuZ = 10;
constexpr float kAreaGap = 20;
constexpr float kBankerTop = 20;

/// Adds a bar that stands in the middle of the bottom edge.
Sprite* addBottomBar(Node* root, Picture picture) {
    Sprite* bar = put(root, sprite(std::move(picture)), screenAt(Anchor::Bottom), Anchor::Bottom);
    bar->setScale(dtTableScale());
    return bar;
}

}  // namespace

DTGameScene::DTGameScene() {
    Node* root = add(box(size()));
    place(root, sprite("longhu1_n.jpg"));
    place(root, sprite("longhu2_n.png"), Anchor::Bottom);
    addBetRow(root);
    addBottomBar(root, "longhu3_n.png");
    // Must precede addPlayerBar, which reaches addChipBar and there reads the bounds of infoView_.
    addCornerPanels(root);
    addPlayerBar(root);
    addBankerSeat(root);
    addTopButtons(root);
    chatView_ = add(make<DTChatView>());
}

DTGameScene::~DTGameScene() = default;

void DTGameScene::addBetRow(Node* root) {
    // Stored at side - 1, the place where area() looks. All three are made before the row is
    // measured.
    for (const DTSide side : {kDragon, kTie, kTiger})
        areas_[side - 1] = make<DTBetArea>(side, [this, side](Vec2 point) { onBetRectTouch(side, point); });

    const Size outer = area(kDragon)->size();
    // Room for three areas and two gaps, taking the tiger's to be as wide as the dragon's. With
    // outer areas of 300 and a tie of 200, that is 2 * (300 + 20) + 200 = 840.
    LinearBox* betRow = row({2 * (outer.width + kAreaGap) + area(kTie)->width(), outer.height});
    for (const DTSide side : {kDragon, kTie, kTiger})
        betRow->append(area(side), {.left = side == kDragon ? 0 : kAreaGap}, Align::End);
    put(root, betRow, size().centre(), Anchor::Centre)->setScale(dtTableScale());
}

void DTGameScene::addCornerPanels(Node* root) {
    road_ = add(make<DTLushuView>(), {.z = 1});
    infoView_ = put(root, make<DTInfoView>(), {width() - 5, 6 / dtCornerScale()}, Anchor::BottomRight);
    infoView_->setScale(dtCornerScale());
}

void DTGameScene::addPlayerBar(Node* root) {
    Sprite* bar = addBottomBar(root, "longhu3-1_n.png");
    const float middle = bar->height() / 2;
    Button* frame =
        put(bar, button("longhu5_n.png")->onTap([this] { onMyHeadTouch(); }), {70, middle}, Anchor::Left);
    ownPicture_ = addPortrait(frame, {});

    const float left = frame->width() + 80;
    const Sprite* coin = put(bar, sprite("longhu6_n.png"), {left, middle - 5}, Anchor::TopLeft, {.z = 1});
    // The purse starts under the coin, which lies above it thanks to its z of 1. With a coin 50
    // wide, the purse begins 20 along it, the coin covers the purse's first 30, and the amount
    // starts at 35, clear of the coin.
    Sprite* purse =
        put(bar, sprite("longhu4_n.png"), {left + coin->width() * 0.4f, middle - 5}, Anchor::TopLeft);
    ownCoins_ = place(purse, label("0", 24, kDTCoinColor)->fitWidth(purse->width() - 45), Anchor::Left,
                      {coin->width() * 0.7f, 0});
    put(bar, button("longhu7_n.png", "longhu7_s.png")->onTap([this] { onBuyMoneyClick(); }),
        purse->position() + Vec2{purse->width() - 10, 0}, Anchor::TopLeft);
    put(bar, label(me().nickname, 30)->fitWidth(bar->width() / 2), {left, middle + 2}, Anchor::BottomLeft);

    // Both stand on the upper edge of the finished bar, hence its bounds rather than its unscaled
    // height.
    addChipBar(root, bar->bounds().top());
    addBankerRounds(root, bar->bounds().top() * 1.3f);
}

void DTGameScene::addChipBar(Node* root, float bottom) {
    chipBar_ = make<DTChipManager>();
    // Its outer margins may reach over the corner panels, its chips may not.
    const float room = 2 * infoView_->bounds().left() - width() + 20;
    chipBar_->setScale(std::min(dtTableScale(), room / chipBar_->width()));
    // The bar's scale is set before this, because its bounds decide how high the centre must lie
    // to leave 8 units below it.
    put(root, chipBar_.get(), {width() / 2, bottom + chipBar_->bounds().size.height / 2 + 8}, Anchor::Centre,
        {.z = 1});
}

void DTGameScene::addBankerRounds(Node* root, float bottom) {
    Sprite* caption = sprite("longhu100_n.png");
    bankerRounds_ = dtLargeNumber("0");
    // The number is made first because the box takes its width from the caption and the digit "0"
    // together.
    bankerRoundsBox_ = place(root, box({caption->width() + bankerRounds_->width(), caption->height()}),
                             Anchor::Bottom, {0, bottom});
    place(bankerRoundsBox_, caption, Anchor::Left);
    place(bankerRoundsBox_, bankerRounds_.get(), Anchor::Left, {caption->width(), 0});
    // Stays off until updateBankerControls finds that the player is the banker.
    bankerRoundsBox_->setEnabled(false);
}

void DTGameScene::addBankerSeat(Node* root) {
    Button* frame = place(root, button("longhu8_n.png")->onTap([this] { onBankerHeadTouch(); }), Anchor::Top,
                          {0, -kBankerTop});
    const Picture placeholder("longhu8_1_n.png");
    bankerPicture_ = place(frame, sprite(placeholder, placeholder.size()), Anchor::Centre, {0, 12});
    bankerCoins_ =
        place(frame, label("", 20, kDTCoinColor)->fitWidth(frame->width() - 24), Anchor::Bottom, {0, 9});

    requestButton_ = button("longhu9_n.png", "longhu9_s.png");
    stepDownButton_ = button("longhu10_n.png", "longhu10_s.png", "longhu11_n.png");
    // The two share one spot, and setApplied enables one as it disables the other. Both are off
    // until the first table snapshot tells which applies.
    for (Button* choice : {requestButton_.get(), stepDownButton_.get()}) {
        put(frame, choice->onTap(this, &DTGameScene::onReqBankerClick), {-30, 10}, Anchor::BottomRight);
        choice->setEnabled(false);
    }
    addClock(root, kBankerTop + frame->height());
}

void DTGameScene::addClock(Node* root, float top) {
    // The offset is negative because it leads down from the top edge: a banker's frame 100 high
    // puts the clock 20 + 100 = 120 below it.
    clockBox_ = place(root, sprite("longhu23_n.png"), Anchor::Top, {0, -top});
    Sprite* dial = put(clockBox_, sprite("longhu13_n.png"), {clockBox_->width(), -5}, Anchor::BottomLeft);
    clock_ = place(dial, dtSmallNumber("0"));
}

void DTGameScene::addTopButtons(Node* root) {
    root->add(make<DTOpMenu>([this] { showChatView(); }, [this] { onBackClick(); }), {.z = kMenuZ});
    Button* help = place(root, button("longhu25-1_n.png", "longhu25-1_s.png"), Anchor::TopRight, {-30, -8});
    help->onTap([this] { add(make<DTHelpView>()); });
    // Placed by the width of the help button, leaving 30 between them: if that is 70 wide it ends
    // 100 from the right edge, and this one starts at 130.
    place(root, button("longhu25_n.png", "longhu25_s.png")->onTap(warehouse::showOrOfferVip),
          Anchor::TopRight, {-help->width() - 60, -8});
}

void DTGameScene::showTouchTips() {
    // The middle of the first of kChipCount equal parts of the bar; with five chips that would be
    // a tenth of its width. It needs the bar in its final place.
    const Vec2 firstChip = chipBar_->bounds().at({0.5f / kChipCount, 0.5});
    add(make<TouchTips>("longhu81_n.png", "longhu80_n.png", firstChip, size().centre()), {.z = 1});
}

}  // namespace niu
