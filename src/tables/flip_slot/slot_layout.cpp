/*
 * Builds the scene's nodes once and keeps references to those whose text or state changes later.
 * The cabinet's parts hang from slotPanel, so scaling it scales them together. The controls report
 * to buttonClicked with their tag, the change buttons to exchangeClicked, and the small setters at
 * the end are what the game's steps use to update the view.
 */
#include "app/myinfo.h"
#include "app/public_data.h"
#include "tables/flip_slot/room_slot_scene.h"
#include "ui/player_look.h"

namespace niu {
namespace {

/// A box of figures in a corner of the information row, with its caption to the left.
AtlasLabel* addCounter(Node* infoRow, Picture ground, Picture caption, Anchor corner) {
    Sprite* well = place(infoRow, sprite(std::move(ground)), corner);
    put(well, sprite(std::move(caption)), {-4, well->height() / 2}, Anchor::Right);
    // Starts empty. The caller keeps the label, and showUI fills it once everything is built.
    return place(well, atlasLabel("", "laohu20_n.png", {24, 28}));
}

Sprite* addAvatar(Node* infoRow) {
    Sprite* frame = place(infoRow, sprite("laohu16_n.png"), Anchor::Left);
    Sprite* avatar = place(frame, headOf(me(), frame->size() - Size{16, 16}));
    if (me().vip == 1) addVipBadge(avatar, {});
    // The head is requested only if the player's data holds no picture yet.
    if (!me().picture) fetchHead(me());
    return frame;
}

}  // namespace

void roomSlotScene::showUI() {
    put(this, sprite("laohu1_n.jpg"), screenAt(Anchor::Centre), {.z = -10});
    slotPanel = put(this, sprite("laohu2_n.png"), screenAt(Anchor::Bottom), Anchor::Bottom);
    slotPanel->setScale(globals().cardScale);

    // The callback is how the game goes on after a spin: the reels call it when they have come to
    // rest.
    reelWindow = place(slotPanel, make<SlotReels>([this] { onReelsAtRest(); }), Anchor::Centre, {0, 25});
    const Sprite* frame = place(slotPanel, sprite("laohu3_n.png"), Anchor::Centre, {0, 22});
    // The frame's position is in slotPanel's coordinates, so what is placed from it must be a
    // child of slotPanel too.
    const Vec2 frameTop = frame->position() + Vec2{0, frame->height() / 2};
    Box* infoRow = put(slotPanel, box({frame->width() - 30, 96}), frameTop + Vec2{0, 4}, Anchor::Bottom);
    addPlayerBox(infoRow);
    addCounters(infoRow);
    addChangeRow(frame);
    addControls();
    // Needs no position, as its bulbs are measured from the cabinet's own corner.
    lights_ = slotPanel->add(make<LightChase>());
    place(this, control(kBackTag, "bai18_n.png", "bai18_s.png"), Anchor::TopLeft, {20, -10});

    // These fill labels that were made empty, and resetOpBtn reaches the change, bet and settle
    // buttons, so they must follow all the add calls.
    updateMyInfo();
    updateResult();
    updateExchangeTime();
    updateBetMoneyLB();
    resetOpBtn();
}

void roomSlotScene::addPlayerBox(Node* infoRow) {
    // The name and the coin bar start 12 to the right of the avatar: beside one 90 wide, at 102.
    const float left = addAvatar(infoRow)->width() + 12;
    Sprite* bar = place(infoRow, sprite("laohu4_n.png"), Anchor::BottomLeft, {left, 4});
    place(infoRow, label(me().nickname, 24, kPlayerTextColor)->fitWidth(bar->width()), Anchor::TopLeft,
          {left, -6});
    place(bar, sprite("jb_n.png"), Anchor::Left, {-4, 0});
    // The text begins at 50 and is 100 narrower than the bar, which leaves 50 on the right for the
    // quick-buy button.
    coinsText_ =
        place(bar, label("", 24, kPlayerTextColor)->fitWidth(bar->width() - 100), Anchor::Left, {50, 0});
    place(bar, control(kQuickBuyTag, "bai55_n.png", "bai55_s.png"), Anchor::Right, {6, 0});
}

void roomSlotScene::addCounters(Node* infoRow) {
    prizeLabel_ = addCounter(infoRow, "laohu18_n.png", "laohu19_n.png", Anchor::TopRight);
    changesLabel_ = addCounter(infoRow, "laohu5_n.png", "laohu6_n.png", Anchor::BottomRight);
}

void roomSlotScene::addChangeRow(const Node* frame) {
    const Picture face("laohu10_n.png");
    const Vec2 frameBottom = frame->position() - Vec2{0, frame->height() / 2};
    LinearBox* buttons = put(slotPanel, row({frame->width(), face.height()}), frameBottom, Anchor::Top,
                             {.tag = kChangeRowTag});
    // Shares the spare width among the ten sides of five buttons: a row of 600 with faces of 100
    // leaves 100, so 10 on each side and 20 between neighbours.
    const float margin = (buttons->width() - kHandSize * face.width()) / (2 * kHandSize);
    for (int reel = 0; reel < kHandSize; ++reel) {
        // exchangeClicked takes the reel's index back out of this tag, and setExchangeEnable finds
        // the button by it.
        Button* change = button(face, "laohu10_s.png", "laohu101_n.png")->tagged(kFirstChangeTag + reel);
        buttons->append(change->onTap(this, &roomSlotScene::exchangeClicked),
                        {.left = margin, .right = margin});
    }
    changeRow_ = buttons;

    oddsLabel_ = put(slotPanel, label("...", 20, kCream)->area({slotPanel->width() - 240, 70}, Align::Centre),
                     frameBottom - Vec2{0, face.height()}, Anchor::Top);
}

void roomSlotScene::addControls() {
    // Made before the row, whose height comes from this button.
    minusButton_ = control(kMinusTag, "laohu14_n.png", "laohu14_s.png", "laohu141_n.png");
    plusButton_ = control(kPlusTag, "laohu13_n.png", "laohu13_s.png", "laohu131_n.png");
    LinearBox* stakeRow = put(slotPanel, row({slotPanel->width() / 2, minusButton_->height()}), {150, 30});
    stakeRow->append(minusButton_.get());
    Sprite* stakeBox = stakeRow->append(sprite("laohu15_n.png"), {.left = 8, .right = 8});
    stakeRow->append(plusButton_.get());
    stakeLabel_ = place(stakeBox, atlasLabel("", "laohu21_n.png", {32, 38}), Anchor::Left, {30, 4});

    const auto addKey = [this](Button* key, float fromRight) {
        return place(slotPanel, key, Anchor::BottomRight, {-fromRight, 10});
    };
    betButton_ = addKey(control(kBetTag, "laohu11_n.png", "laohu11_s.png", "laohu111_n.png"), 120);
    // Lies exactly where the bet button does, and showSettleButton decides which of them is in
    // use. Its disabled picture is the normal one, so a lock during a change doesn't alter its
    // look.
    settleButton_ = addKey(control(kSettleTag, "laohu17_n.png", "laohu17_s.png", "laohu17_n.png"), 120);
    // Leaves 40 between the two: with a bet button 150 wide, that one spans 120 to 270 from the
    // right edge, and this one ends at 310.
    maximumButton_ = addKey(control(kMaximumTag, "laohu12_n.png", "laohu12_s.png", "laohu121_n.png"),
                            160 + betButton_->width());
}

Button* roomSlotScene::control(Tag tag, Picture normal, Picture pressed, Picture disabled) {
    Button* key = button(std::move(normal), std::move(pressed), std::move(disabled))->tagged(tag);
    // The handler passes on the touch phase as well as the sender, which a tap handler would not,
    // and holdStakeButton needs the phase.
    key->setTouchHandler(std::bind_front(&roomSlotScene::buttonClicked, this));
    return key;
}

void roomSlotScene::updateMyInfo() {
    coinsText_->setText(std::to_string(me().coins));
}

void roomSlotScene::setBettingEnable(bool usable) {
    for (const auto& key : {minusButton_, plusButton_, maximumButton_, betButton_}) key->setActive(usable);
}

void roomSlotScene::setExchangeEnable(bool usable) {
    // Finds the buttons through changeRow_, so it can't be called before addChangeRow.
    for (int reel = 0; reel < kHandSize; ++reel)
        changeRow_->child<Button>(kFirstChangeTag + reel)->setActive(usable);
}

void roomSlotScene::showSettleButton(bool shown) {
    // The two share one spot, so exactly one is enabled at a time.
    betButton_->setEnabled(!shown);
    settleButton_->setEnabled(shown);
    // Also done when the button is put away, so that a lock left by a change doesn't last into the
    // next game.
    settleButton_->setActive(true);
}

}  // namespace niu
