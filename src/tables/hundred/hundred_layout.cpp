/*
 * Builds the hundred-player table's nodes and keeps their figures up to date. showUI runs once,
 * from the constructor, and its steps build on each other: frameHeight_ must be set before
 * addDealerRow, and the bar's height decides how high addAreas puts the cloths. The layout also
 * records the card points and area rectangles that getCardPos and areaRect hand out afterwards.
 * Nodes that change later are reached through a Ref member or by tag. The update methods copy
 * amounts already stored in the table or in me() to the labels, so a caller stores first and
 * updates afterwards.
 */
#include "app/myinfo.h"
#include "app/public_data.h"
#include "tables/hundred/hundred_scene.h"
#include "tables/hundred/numbers.h"
#include "tables/hundred/playerlist.h"
#include "ui/player_look.h"

namespace niu {
namespace {

constexpr Color kCoinsColor{255, 240, 0};
constexpr float kOwnInfoWidth = 270;
/// Where a hand lies in its area: just above the first line of the result plate.
constexpr Vec2 kHandInArea{10, 30};

using AreaLabels = std::array<Ref<AtlasLabel>, kHundredAreas>;

// The text is set before the shrinking, so that each label is fitted by its new figure and not by
// the previous one. The callers pass area 1's width for the whole row, which holds because
// addAreas makes the rectangles equally wide.
void showAmounts(const AreaLabels& labels, const AreaAmounts& amounts, float width) {
    for (int i = 0; i < kHundredAreas; ++i) {
        labels[i]->setText(std::to_string(amounts[i]));
        shrunkTo(width, labels[i].get());
    }
}

}  // namespace

void roomHScene::showUI() {
    chat_ = add(chatManage::chatNode(), {.z = kChatZ});
    chips_ = add(chipManage::chipNode(), {.z = kControlsZ});
    cards_ = add(HcardManage::cardNode(), {.z = kCardsZ});
    place(this, sprite("bai1_n.jpg"), Anchor::Centre, {}, {.z = kBackdropZ});
    frameHeight_ = place(this, sprite("bai2_n.png"), Anchor::Bottom, {}, {.z = kFrameZ})->height();
    Sprite* bar = place(this, sprite("bai9_n.png"), Anchor::Bottom, {}, {.z = kBarZ});

    addTopButtons();
    addAreas(1.7f * bar->height());
    addDealerRow();
    // The chip rack gets what the player's own box leaves free. On a screen 1280 wide with a
    // hundredScale of 1, that is 1280 - 270 = 1010.
    const float rackWidth = width() - addOwnInfo(bar)->width() * globals().hundredScale;
    chips_->showChipBtn(rackWidth, bar->height() / 2);
    cards_->resetCardManage();
}

void roomHScene::addTopButtons() {
    // Steps count button widths from the corner's side. The left side adds a margin of 20, so step
    // 0 fits there, while the right side has no margin and starts at step 1, which keeps one
    // scaled button width free at the edge.
    const auto addButton = [this](const std::string& name, int tag, Anchor corner, int step) {
        Button* added = button(name + "_n.png", name + "_s.png")->onTap(this, &roomHScene::buttonClicked);
        const float offset = static_cast<float>(step) * added->width() * globals().layoutScale;
        const float x = corner.x == 0 ? 20 + offset : width() - offset;
        put(this, added, {x, height() - 10}, corner, {.z = kControlsZ, .tag = tag});
    };
    addButton("bai18", kBackTag, Anchor::TopLeft, 0);
    addButton("bai16", kStandingTag, Anchor::TopLeft, 3);
    addButton("bai181", kSafeTag, Anchor::TopLeft, 5);
    addButton("bai17", kHistoryTag, Anchor::TopRight, 1);
    addButton("bai151", kOddsTag, Anchor::TopRight, 3);
    addButton("bai15", kChatTag, Anchor::TopRight, 5);
}

// Divides the screen's width into equal shares and centres a cloth in each. With a width of 1280
// and a cloth of 300, a share is 320, and area 3 starts at 2 * 320 + 10 = 650. The tags count from
// kAreaTag + 1 and the pictures from bai5_n.png.
void roomHScene::addAreas(float bottom) {
    const Picture ground("bai4_n.png");
    const float share = width() / kHundredAreas;
    for (int area = 1; area <= kHundredAreas; ++area) {
        const int i = area - 1;
        const Vec2 corner{share * static_cast<float>(i) + (share - ground.width()) / 2, bottom};
        Sprite* field = put(this, sprite(ground), corner, Anchor::BottomLeft, {.tag = kAreaTag + area});
        place(field, sprite(formatted("bai%d_n.png", area + 4)), Anchor::Centre, {}, {.z = 9});

        // Kept 5 inside the cloth on each side, so the cloth at 650 gives a rectangle from 655
        // that is 290 wide. Chips, labels and result plates are placed by this rectangle, not by
        // the cloth.
        const Rect rect = areaRects_[i] = {corner + Vec2{5, 5}, ground.size() - Size{10, 10}};
        // The name on the cloth is soon under the chips.
        put(this, sprite(formatted("hundred_area%d.png", area)), rect.at(Anchor::Top) - Vec2{0, 14},
            Anchor::Top, {.z = kCardsZ});
        // Indexed by the area itself, unlike the arrays around it, because slot 0 belongs to the
        // banker's hand.
        handPoints_[area] = corner + kHandInArea;
        totalLabels_[i] = put(this, atlasLabel("0", "shuzi2_n.png", {25, 32})->advance(21),
                              rect.at(Anchor::Top) - Vec2{0, 10}, Anchor::Bottom, {.z = kCardsZ});
        ownBetLabels_[i] = put(this, atlasLabel("0", "shuzi21_n.png", {22, 28})->advance(18),
                               rect.at(Anchor::Bottom), Anchor::Top, {.z = kCardsZ});
    }
    handPoints_[0] = size().centre() + Vec2{-0.45f * ground.width(), 60};
}

void roomHScene::addDealerRow() {
    const float line = 0.75f * frameHeight_;
    // The deck takes the slot after the last hand, which is why handPoints_ has one element more
    // than there are hands.
    const Vec2 deck = handPoints_[kDeck] = {width() / 8, line};
    const Sprite* tray = put(this, sprite("bai19_n.png"), deck - Vec2{0, 4});
    clock_ = add(HcountDown::HcountDownNode(deck + Vec2{1.7f * tray->width(), 16}), {.z = kControlsZ});

    const auto addButton = [&](Button* added, int tag) {
        added->onTap(this, &roomHScene::bankerBtnClicked);
        return put(this, added, {0.8f * width(), line}, {.z = kControlsZ, .tag = tag});
    };
    // Both buttons lie on the same spot. Cancelling starts out disabled to match a player who may
    // apply, and changeBankerBtn keeps just one of the two enabled from then on.
    addButton(button("bai12_n.png", "bai12_s.png"), kApplyTag);
    addButton(button("bai121_n.png", "bai121_s.png", "bai122_n.png"), kCancelTag)->setEnabled(false);
}

// Positions inside the bar have to make up for its overhang. If the bar is 1400 wide on a screen
// of 1280, 60 of it lie beyond the left edge, so x = 66 in the bar shows 6 from the screen's edge.
Node* roomHScene::addOwnInfo(Node* bar) {
    // The bar is wider than most screens.
    Box* info = put(bar, box({kOwnInfoWidth, bar->height()}), {(bar->width() - width()) / 2 + 6, -3});
    ownFrame_ = place(info, button("lobbybox.png")->onTap(this, &roomHScene::buttonClicked), Anchor::Left, {},
                      {.tag = kOwnFrameTag});
    // Lies behind the frame and is 8 smaller in both directions, which leaves the frame a border
    // of 4. The Ref is kept because httpReqImg swaps the picture when a download arrives.
    ownPicture_ =
        place(ownFrame_.get(), headOf(me(), ownFrame_->size() - Size{8, 8}), Anchor::Centre, {}, {.z = -1});
    showVip();

    const float left = ownFrame_->width() + 6;
    put(info, label(me().nickname, 24, kPlayerTextColor)->fitWidth(180), {left + 4, 73}, Anchor::Left);
    Sprite* well = put(info, sprite("bai54_n.png", {180, 40}), {left, 31}, Anchor::Left);
    put(well, sprite("jb_n.png", {38, 38}), {17, 19});
    coinsLabel_ =
        put(well, label(std::to_string(me().coins), 24, kCoinsColor)->fitWidth(104), {37, 20}, Anchor::Left);
    put(well, button("bai55_n.png", "bai55_s.png")->onTap(this, &roomHScene::buttonClicked), {164, 19},
        {.tag = kBuyTag});
    return info;
}

void roomHScene::showVip() {
    if (me().vip == 1) addVipBadge(ownFrame_, {-6, 4}, kVipTag);
}

// Can be called again at each change of banker: the three nodes of the previous one go first. The
// coins and the picture are children of the table, not of the seat, so they have tags of their own
// to be removed by and are not squeezed when the seat is scaled.
void roomHScene::showBanker() {
    for (const int tag : {kBankerTag, kBankerPictureTag, kBankerCoinsTag}) removeChild(tag);

    const Vec2 centre{width() / 2, frameHeight_ - 10};
    Button* seat = put(this, button("room9_n.png", "room9_n.png")->onTap(this, &roomHScene::bankerBtnClicked),
                       centre, {.z = kControlsZ, .tag = kBankerTag});
    // Opens the seat from a thin line, a little past its full width and back. This is the second
    // half of the turn that switchBanker starts by narrowing the old seat to the same 0.01.
    seat->setScale(0.01f, 1);
    seat->run(act::sequence({act::scaleTo(0.1f, 1.2f, 1), act::scaleTo(0.05f, 1, 1)}));
    if (banker_.vip == 1) addVipBadge(seat, {-2, 0});
    put(seat, sprite("hundred_banker_mark.png"), {seat->width() - 6, 18});
    put(seat, label(banker_.nickname, 20)->fitWidth(2 * seat->width()),
        {seat->width() / 2, seat->height() + 17});

    put(this, label(std::to_string(banker_.coins), 22, kAmber), centre - Vec2{0, seat->height() - 30},
        Anchor::Top, {.tag = kBankerCoinsTag});
    put(this, sprite(kStockHead, seat->size() - Size{18, 18}), centre + Vec2{0, 2},
        {.z = kControlsZ - 1, .tag = kBankerPictureTag});
    // Comes after the sprite has its tag, by which httpReqImg looks for it.
    fetchHead(banker_);
}

// kMayApply enables applying alone. The other two modes enable the cancel button, but under
// kMustStay it is not active, as a banker cannot step down in mid-round. An open player list is
// told whether applying is possible.
void roomHScene::changeBankerBtn(BankerMode mode) {
    playerlist::showBankerBtn(mode == kMayApply);
    child<Button>(kApplyTag)->setEnabled(mode == kMayApply);
    child<Button>(kCancelTag)->setEnabled(mode != kMayApply);
    child<Button>(kCancelTag)->setActive(mode == kMayCancel);
}

// Also runs on the kUpdateMyInfo broadcast. The chip buttons are reset together with the coins, so
// code that changes me().coins should come through here once the new balance may be seen.
void roomHScene::updateMyInfo() {
    coinsLabel_->setText(std::to_string(me().coins));
    chips_->resetEnable();
}

void roomHScene::updateAllBetInfo() {
    showAmounts(totalLabels_, areaTotals_, areaRect(1).size.width);
    // After the labels, because the panel is fitted to the width of the figures as they are now
    // drawn.
    if (auto* panel = child<Sprite>(kResultPanelTag)) fitResultPanel(panel);
}

void roomHScene::updateMyBetInfo() {
    showAmounts(ownBetLabels_, ownBets_, areaRect(1).size.width);
}

void roomHScene::updateBankerInfo() {
    // The label is missing until showBanker has run for the first time; the amount then waits in
    // banker_.
    if (auto* coins = child<Label>(kBankerCoinsTag)) coins->setText(std::to_string(banker_.coins));
}

}  // namespace niu
