/*
 * Handles the table's entry and exit, its buttons and the HTTP replies. The constructor builds the
 * layout, createScene then stores what the join reply says, and onEnterTransitionDidFinish draws
 * it and asks for a full snapshot. Buttons are told apart by tag; those for lists open a panel and
 * send a request, whose reply comes in through onMessage. Leaving goes through turnToLobby,
 * whether the player asks for it or the server forces it.
 */
#include "tables/hundred/hundred_scene.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/core/random.h"
#include "net/message_factory.h"
#include "services/audio_manage.h"
#include "shop/reply_effects.h"
#include "shop/shop_model.h"
#include "shop/vip_purchase.h"
#include "shop/warehouse.h"
#include "tables/hundred/hhistory.h"
#include "tables/hundred/hodds.h"
#include "tables/hundred/huser_info_manage.h"
#include "tables/hundred/playerlist.h"
#include "ui/alert_view.h"
#include "ui/navigation.h"
#include "ui/player_look.h"
#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {
namespace {

// Both arguments lose their fractions first: a least of 675.5 and a count of 250.9 give 675 to
// 924. The count must come to at least 1.
int getRandom(float least, float count) {
    return static_cast<int>(least) + randomBelow(static_cast<int>(count));
}

}  // namespace

roomHScene::roomHScene() {
    // Set before showUI, so that getInstance already returns this table to code that runs while
    // the layout is built.
    instance_ = this;
    showUI();
    audioManage::playMusic("audio_back_music.mp3");
}

roomHScene::~roomHScene() {
    // A newer table owns the seat and the music.
    if (instance_ != this) return;
    instance_ = nullptr;
    audioManage::stopMusic();
    me().tableId = 0;
    me().roomId = 0;
}

// The constructor has finished the layout by the time the reply is stored, so nothing here shows
// yet; the banker and the clock appear when the transition ends.
Scene* roomHScene::createScene(const loginGameMsg& joined) {
    auto* table = make<roomHScene>();
    table->seconds_ = joined.seconds;
    table->banker_.setInfo(joined.banker);
    table->minBet_ = joined.minBet;
    return sceneOf(table);
}

void roomHScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    observe(kUpdateMyInfo, &roomHScene::updateMyInfo);
    sendMessage<getTableInfoMsg>();
    // Draws the banker and the clock from the join reply, so that they are there while the
    // snapshot is still on its way.
    showBanker();
    clock_->startCountDown(seconds_, me().tableStatus);
    scheduleOnce(&roomHScene::showTips, 0.5f);

    if (!me().picture) fetchHead(me());
}

bool roomHScene::bankerIsMe() const {
    return banker_.uid == me().uid;
}

Vec2 roomHScene::getRandPosBy(int area) const {
    // Far enough inside for a chip to keep clear of the name above and the number below.
    constexpr float kInset = 20;
    constexpr float kTopInset = 70;
    const Rect& rect = areaRect(area);
    // In an area 200 high, 200 - 20 - 70 = 110 heights are possible, from 20 to 129 above its
    // bottom edge. The upper 70 stay free.
    return {getRandom(rect.left() + kInset, rect.size.width - 2 * kInset),
            getRandom(rect.bottom() + kInset, rect.size.height - kInset - kTopInset)};
}

void roomHScene::showTips() {
    // A banker has no bets to be taught, so the tip waits for the first round at which the player bets.
    if (globals().hundredTipPending && me().tableStatus == kHundredBetting && chips_->showTouchTips())
        globals().hundredTipPending = false;
}

void roomHScene::onKeyReleased(Key key) {
    if (key == Key::Back) askToLeave();
}

void roomHScene::askToLeave() {
    // With no bet above zero there is nothing to lose, and the player leaves without being asked.
    if (std::none_of(ownBets_.begin(), ownBets_.end(), [](int64_t bet) { return bet > 0; }))
        return turnToLobby();
    question([this] { turnToLobby(); }, false)->showOne("您已经下注了，确定要离开吗");
}

void roomHScene::turnToLobby() {
    // A second tap during the transition would otherwise send leaveMsg again and start another
    // transition.
    if (director().isChangingScene()) return;
    sendMessage<leaveMsg>();
    myTransition::transitionLetf(navigation().lobbyScene(kHundredLobby));
}

void roomHScene::buttonClicked(Widget* sender) {
    switch (sender->tag()) {
        case kBackTag: return askToLeave();
        case kOwnFrameTag:
            return HuserInfoManage::showMy({1.5f * sender->width() + 300, 300}, HuserInfoManage::kBottomLeft);
        case kBuyTag: return shop().buyRoomMostExpensiveGoods("");
        // The panel opens first and is filled when onList posts kUpdateHistory.
        case kHistoryTag: Hhistory::show(); return sendMessage<hGetLuShu>();
        case kStandingTag: playerlist::show(playerlist::kStanding); return getPlayerList();
        case kChatTag: return chat_->show(chatManage::kHundred);
        case kOddsTag: return Hodds::show();
        case kSafeTag: return openSafe();
    }
}

void roomHScene::bankerBtnClicked(Widget* sender) {
    if (sender->tag() == kBankerTag) {
        // The seat's top left corner, worked out from its centre: a seat of 100 by 100 at (640,
        // 300) gives (590, 350).
        const Vec2 corner = sender->position() + Vec2{-sender->width() / 2, sender->height() / 2};
        return HuserInfoManage::showBanker(banker_, corner, HuserInfoManage::kTopRight);
    }
    playerlist::show(sender->tag() == kApplyTag ? playerlist::kQueueToApply : playerlist::kQueueToCancel);
    sendMessage<hGetBankerList>();
}

void roomHScene::openSafe() const {
    if (bankerIsMe()) return toast("您现在是庄家，不能进行保险箱操作");
    if (warehouse::showIfEntitled()) return;
    toast("您还不是VIP用户，无法使用仓库，请到大厅点击仓库购买。");
}

// Emptying comes first because onList appends what it receives; asking twice would otherwise list
// the same players twice.
void roomHScene::getPlayerList() {
    clearPlayerData();
    sendMessage<hGetPlayer>();
}

void roomHScene::clearPlayerData() {
    standingPlayers_.clear();
    post(kUpdateStandingList);
}

void roomHScene::clearBankerData() {
    bankerQueue_.clear();
    post(kUpdateBankerList);
}

// Posts nothing, unlike the two above, because onList posts once the new history is in.
void roomHScene::clearScoreData() {
    history_.clear();
}

void roomHScene::httpReqSuccess(const httpRspMsg& reply) {
    if (reply.is(kReliefMethod)) takeRelief(reply);
    if (reply.is(kBuyVipMethod)) takeVip(reply);
}

void roomHScene::takeRelief(const httpRspMsg& reply) {
    if (reply.done()) {
        takeReliefCoins(reply.data);
        updateMyInfo();
    } else if (reply.result() == kReliefUsedUp) {
        bankruptOfferAllowed_ = false;
        toast("今天已领取完所有系统补助");
    }
}

void roomHScene::takeVip(const httpRspMsg& reply) {
    // Tested on its own, since a lack of coins can be helped by the shop, while other failures get
    // just a toast.
    if (reply.result() == kVipTooDear) return shop().buyRoomMostExpensiveGoods("您的金币不足，无法购买vip");
    if (reply.result() != kVipBought) return toast(kVipFailedText);
    adoptVip(reply);
    showVip();
    updateMyInfo();
    toast("购买vip成功，开启保险箱，私人场功能");
}

// The uid at the head of the tag tells whose picture this is. Both checks run, because the player
// may also be the banker. A late picture of a former banker matches neither uid and is dropped
// here.
void roomHScene::httpReqImg(const httpRspImg& picture) {
    const int64_t uid = leadingNumber(picture.tag);
    if (uid <= 0) return;
    if (uid == me().uid) {
        me().saveImg(picture.image);
        ownPicture_->setPicture(picture.image);
    }
    if (auto* portrait = child<Sprite>(kBankerPictureTag); portrait && uid == banker_.uid)
        portrait->setPicture(picture.image);
}

}  // namespace niu
