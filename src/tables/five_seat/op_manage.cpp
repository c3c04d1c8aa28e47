/*
 * Builds the button groups of the table and turns taps into requests. Each group hangs under one
 * tag, so the table can replace or remove it as a whole, and most taps meet in one handler that
 * tells the buttons apart by tag. The options of a multiple have a handler of their own, since
 * their tags are indices into the table's list. The sliding top bar is separate from the hand and
 * survives its reset.
 */
#include "tables/five_seat/op_manage.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/message_factory.h"
#include "net/messages/table_messages.h"
#include "net/udp_message.h"
#include "panels/audio_setting.h"
#include "services/audio_manage.h"
#include "tables/five_seat/room_scene.h"
#include "ui/alert_view.h"
#include "ui/toast.h"

namespace niu {
namespace {

// Shared by the start button and the ready flag, so that the flag appears just where the button
// was.
constexpr Vec2 kStartOffset{0, 100};
/// The share of the top bar that is off the screen while it is hidden.
constexpr float kHiddenShare = 0.7f;

}  // namespace

Node* numberWithUnit(int number, Picture atlas, Size cell, Picture unit) {
    AtlasLabel* figures = atlasLabel(formatted("%d", number), std::move(atlas), cell);
    // The row is exactly as wide as the figures and the unit together, so placing it by its centre
    // centres the pair, however many digits there are.
    LinearBox* pair = row({figures->width() + unit.width(), cell.height});
    pair->append(figures);
    pair->append(sprite(std::move(unit)));
    return pair;
}

opManage::opManage(roomScene& table) : Node(visibleSize()), table_(table) {
    showStartBtn();
    // The bar has to exist before it can slide. It is added in its hidden place, slides in at
    // once, and is hidden again after two seconds unless the handle is tapped first.
    addTopBar();
    showTopBar();
    scheduleOnce(&opManage::autoHideTopBar, 2);
}

Button* opManage::wired(Button* button, Tag tag) {
    // The handler knows a button only by its tag, so a new tag also needs a case in btnClicked.
    return button->tagged(tag)->onTap(this, &opManage::btnClicked);
}

Button* opManage::amberButton(Tag tag, const char* caption) {
    return wired(button("an6_n.png", "an6_s.png")->caption(caption), tag);
}

Button* opManage::greenButton(Tag tag, const char* caption) {
    return wired(button("an5_n.png", "an5_s.png")->caption(caption), tag);
}

void opManage::showStartBtn() {
    removeStartBtn();
    removeReadyFlag();
    place(this, amberButton(kStartTag, "wen9_n.png"), Anchor::Bottom, kStartOffset);
}

void opManage::showReadyFlag() {
    removeStartBtn();
    removeReadyFlag();
    place(this, sprite("room200_n.png"), Anchor::Bottom, kStartOffset, {.tag = kReadyTag});
}

void opManage::showBeBankerChoose() {
    removeBeBankerChoose();
    Button* call = greenButton(kCallTag, "wen10_n.png");
    // With two buttons of 100 the box is 260 wide, which leaves a gap of 60 between them.
    Box* holder = put(this, box({2.6f * call->width(), call->height()}), table_.geometry.aboveMyCards(10),
                      Anchor::Bottom, {.tag = kCallBoxTag});
    place(holder, call, Anchor::Right);
    place(holder, amberButton(kDeclineTag, "wen14_n.png"), Anchor::Left);
}

void opManage::showMulChoose() {
    removeMulChoose();
    const Picture background("room35_n.png");
    LinearBox* strip = put(this, row(background.size()), table_.geometry.aboveMyCards(10), Anchor::Bottom,
                           {.tag = kMultipleBoxTag});
    strip->setPicture(background);
    int tag = kFirstMultipleTag;
    // Taken by reference because the last option is recognised by its address. A copy would never
    // match, and comparing values could also mark an equal option earlier in the list.
    for (const int16_t& multiple : table_.mulOptions) {
        const bool highest = &multiple == &table_.mulOptions.back();
        Button* option =
            highest ? button("room72_n.png", "room72_s.png") : button("room71_n.png", "room71_s.png");
        place(option, numberWithUnit(multiple, "room61_n.png", {24, 34}, "room64_n.png"), Anchor::Centre,
              {0, 2});
        // The tags run on from kFirstMultipleTag, and mulBtnClicked subtracts it again to get the
        // index. The next tag in use is 120, so there is room for ten options.
        strip->append(option->tagged(tag++)->onTap(this, &opManage::mulBtnClicked), {.left = 18});
    }
}

void opManage::showBullAndTipsBtn(bool bull) {
    hasBull = bull;
    // A box that is already there is kept, and only its caption changes with the flag. The flag is
    // stored as well, because openHand sends it.
    if (!child(kOpenBoxTag)) addOpenBox();
    child(kOpenBoxTag)->child<Button>(kOpenTag)->caption(bull ? "wen12_n.png" : "wen13_n.png");
}

void opManage::addOpenBox() {
    Button* open = amberButton(kOpenTag, "wen13_n.png");
    const Vec2 corner = table_.geometry.myCardRects.back().at(Anchor::BottomRight);
    Box* holder = put(this, box({14 + open->width(), 2 * open->height() + 30}), corner, {.tag = kOpenBoxTag});
    // Shrinks the box to the room between the last own card and the screen edge: a box of 220 with
    // 176 left gets at most 0.8.
    holder->setScale(std::min(globals().tileScale, (width() - corner.x) / holder->width()));
    place(holder, open, Anchor::TopRight);
    place(holder, greenButton(kHintTag, "wen11_n.png"), Anchor::BottomRight);
}

void opManage::resetOpmanage() {
    removeBeBankerChoose();
    // The start button and the ready flag are left alone here, and the table removes them itself
    // when it deals.
    removeMulChoose();
    removeBullAndTipsBtn();
}

void opManage::addTopBar() {
    Sprite* bar = sprite("room65_n.png");
    // A bar 100 high starts 70 above its shown place, so its lowest 30 stay in view.
    put(this, bar, screenAt(Anchor::Top) + Vec2{0, kHiddenShare * bar->height()}, Anchor::Top,
        {.tag = kTopBarTag});
    Button* handle = wired(button("room69_n.png"), kHandleTag);
    // Hangs below the edge of the bar, so that it can still be tapped while the bar is hidden.
    place(bar, handle, Anchor::Bottom, {0, -0.4f * handle->height()});

    const std::pair<Tag, const char*> items[] = {{kBackTag, "room62_n.png"},
                                                 {kChangeTableTag, "room60_n.png"},
                                                 {kSettingsTag, "room70_n.png"},
                                                 {kChatTag, "room68_n.png"}};
    const float quarter = bar->width() / 4;
    // Each button is centred in its quarter: on a bar of 400 they stand at 50, 150, 250 and 350.
    float x = quarter / 2;
    for (const auto& [tag, picture] : items) {
        put(bar, wired(button(picture), tag), {x, bar->height()}, Anchor::Top);
        x += quarter;
    }
}

void opManage::slideTopBar(bool shown) {
    topBarShown_ = shown;
    Node* bar = child(kTopBarTag);
    // Ends a slide that is still under way, or two moves would pull at the bar together. The new
    // one aims at a fixed place, so it may start from anywhere between.
    bar->stopAllActions();
    bar->run(act::moveTo(0.2f, screenAt(Anchor::Top) + Vec2{0, shown ? 0 : kHiddenShare * bar->height()}));
}

void opManage::toggleTopBar() {
    // Without this the pending automatic hiding could close a bar that the player has just opened.
    unschedule(&opManage::autoHideTopBar);
    if (topBarShown_) UdpMessage::sendAction("room_more");
    slideTopBar(!topBarShown_);
}

void opManage::btnClicked(Widget* sender) {
    playClick();
    switch (sender->tag()) {
        case kBackTag: return turnBackClicked();
        case kStartTag: return sendMessage<readyMsg>();
        case kCallTag: return answerCall(callBankerMsg::kCall);
        case kDeclineTag: return answerCall(callBankerMsg::kDecline);
        case kOpenTag: return openHand();
        case kChangeTableTag: return changeTable();
        case kHintTag: return sendMessage<getTipsMsg>();
        case kHandleTag: return toggleTopBar();
        case kSettingsTag: audioSetting::show(); return UdpMessage::sendAction("room_setting");
        case kChatTag: table_.showChat(); return UdpMessage::sendAction("room_chat");
    }
}

void opManage::mulBtnClicked(Widget* sender) {
    playClick();
    sendMessage<setMulMsg>(
        [&](setMulMsg& request) { request.multiple = table_.mulOptions[sender->tag() - kFirstMultipleTag]; });
    // Comes after the sending, because the request still reads the tag of the sender, which goes
    // away with the strip.
    removeMulChoose();
}

void opManage::answerCall(uint8_t call) {
    sendMessage<callBankerMsg>([call](callBankerMsg& request) { request.call = call; });
    removeBeBankerChoose();
}

void opManage::openHand() {
    sendMessage<openCardMsg>([this](openCardMsg& request) {
        request.hasBull = hasBull;
        request.cards = me().cards;
        if (!hasBull || isBigCardType(table_.getCardtype())) return;
        // The picked cards move to the front; the other two keep their order.
        auto front = request.cards.begin();
        // With cards A B C D E and B, D, E picked, the steps give B A C D E, then B D A C E, then
        // B D E A C. Each search starts behind the cards already placed, so a second card of the
        // same code is found as itself. A pick that is not among the cards is skipped.
        for (const cardCode chosen : table_.chooseCards) {
            const auto found = std::find(front, request.cards.end(), chosen);
            if (found != request.cards.end()) std::rotate(front++, found, found + 1);
        }
    });
    removeBullAndTipsBtn();
}

void opManage::changeTable() {
    // Tested before the status, so in a private room the player is told about the room even during
    // a hand.
    if (table_.roomKind == roomScene::kPrivateRoom) return toast("私人场不能换桌");
    if (me().playerStatus == kPlayerInHand) return toast("您正在游戏中，不能换桌");
    sendMessage<leaveMsg>();
}

void opManage::turnBackClicked() {
    if (me().playerStatus != kPlayerInHand) return leaveOk();
    question([this] { leaveOk(); }, false)->showOne("您正在游戏中，确定要离开吗");
}

void opManage::leaveOk() {
    table_.turnToLobby();
}

}  // namespace niu
