/*
 * Keeps the scene's view of who holds the bank and whether the player has applied for it. The
 * banker member is the shared state that isBanker() compares with the player, and the enabled
 * states of the two bank buttons record the application. Server replies change these, and
 * updateBankerControls then brings the dependent controls into line.
 */
#include "app/myinfo.h"
#include "dragontiger/dt_game_scene.h"
#include "dragontiger/net/dt_messages.h"
#include "dragontiger/views/dt_bankers_view.h"
#include "dragontiger/views/dt_chip_manager.h"
#include "net/message_factory.h"
#include "shop/quick_buy.h"
#include "ui/amounts.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr int kBankersViewTag = 100;
/// The five-seat room whose quick-buy product is offered for the bank.
constexpr size_t kBankOfferRoom = 2;
constexpr char kBankerPictureTag[] = "banker";

}  // namespace

bool DTGameScene::isBanker() const {
    return banker.uid == me().uid;
}

void DTGameScene::updateBanker(const DTplayerInfo& info) {
    // A banker whose picture never arrives must not wear the last one's.
    if (info.uid != banker.uid) bankerPicture_->setPicture("longhu8_1_n.png");
    banker = info;
    bankerCoins_->setText(abbreviatedAmount(banker.coins));
    bankerRounds_->setText(std::to_string(banker.bankerTimes));
    httpReq::getInstance()->loadImg(banker.picUrl, kBankerPictureTag);
}

void DTGameScene::httpReqImg(const httpRspImg& reply) {
    // A reply with another tag, or one without an image, leaves the current picture in place.
    if (reply.tag == kBankerPictureTag && reply.image) bankerPicture_->setPicture(reply.image);
}

void DTGameScene::handlerChangeBank(const DTplayerInfo& info) {
    // Must come before setApplied, as isBanker() reads the banker stored here.
    updateBanker(info);
    setApplied(isBanker());
    toast("轮换庄家");
}

void DTGameScene::handlerReqBeBanker(const DTReqBeBankerPacket& reply) {
    // A success may concern another player, whose balance must not replace our own. A failed reply
    // is taken whatever its uid.
    if (reply.failed() || reply.uid == me().uid) me().coins = reply.coins;
    if (reply.result == kShortOfCoins) {
        offerQuickBuy(quickBuyProductAt(kBankOfferRoom),
                      formatted("您的金币不足,上庄需要%lld金币", reply.coinsNeeded));
    } else if (reply.failed()) {
        toast(reply.text);
    } else if (reply.uid == me().uid) {
        setApplied(true);
    }
    onUpdateUserInfo();
}

void DTGameScene::onReqBankerClick(Widget* sender) {
    // Both buttons lead here. For anyone but the banker either one opens the queue, and
    // updateBankerControls fills the view just added; the banker can only step down.
    if (!isBanker()) {
        add(make<DTBankersView>(), {.tag = kBankersViewTag});
        updateBankerControls();
    } else if (sender == stepDownButton_) {
        sendMessage<DTCancelBeBankerPacket>();
    }
}

void DTGameScene::setApplied(bool applied) {
    requestButton_->setEnabled(!applied);
    stepDownButton_->setEnabled(applied);
    updateBankerControls();
}

void DTGameScene::updateBankerControls() {
    // Someone in the queue may withdraw at any time, but the banker only while the table is idle.
    stepDownButton_->setActive(!isBanker() || me().tableStatus == kDTIdle);
    bankerRoundsBox_->setEnabled(isBanker());
    chipBar_->setEnabled(!isBanker());
    if (auto* queue = child<DTBankersView>(kBankersViewTag))
        queue->updateStatus(requestButton_->isEnabled(), stepDownButton_->isEnabled(),
                            stepDownButton_->isBright(), minBankerCoins_);
}

}  // namespace niu
