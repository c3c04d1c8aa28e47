#include "app/local_info.h"
#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "panels/myinfoview.h"
#include "panels/notice.h"
#include "shop/warehouse.h"
#include "ui/alert_view.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kBuyVip[] = "Exchange.money2vip";
constexpr char kRelief[] = "Clientbase.getBankruptReward";
constexpr char kCheckVersion[] = "Clientbase.checkVersions";

enum Result { kDone = 1, kTooFewCoins = -1, kReliefUsedUp = -2 };
enum UpdateType { kOptionalUpdate = 0, kForcedUpdate = 1 };

}  // namespace

void lobbyScene::httpReqSuccess(const httpRspMsg& reply) {
    const bool done = reply.result() == kDone;
    if (reply.is("Slots.getConfig")) return onFlipSlotConfig(reply);
    if (reply.is(kBuyVip)) return onVipReply(reply);
    if (reply.is(kRelief)) return onReliefReply(reply);
    if (reply.is(kCheckVersion) && done) return onVersionReply(reply);
    if (reply.is("Feedback.getHistory")) return settingsButton->removeChild(lobbyTag::kFeedbackDot);
    if (reply.is("Clientbase.guestBingding") && done)
        return settingsButton->removeChild(lobbyTag::kBindingDot);
    if (reply.is("Slots.settlement") && done) return takeCoins(reply);
}

void lobbyScene::takeCoins(const httpRspMsg& reply) {
    me().coins = json::getInt64(reply.data, "money");
    updateInfo();
}

void lobbyScene::buyVip() {
    callApi(kBuyVip);
}

void lobbyScene::onVipReply(const httpRspMsg& reply) {
    // The profile handles the whole reply itself, and the daily panel and the safe have their own dialog.
    const bool popupOffersCoins = notice::getInstance() || warehouse::getInstance();
    if (myinfoview::getInstance() || (reply.result() == kTooFewCoins && popupOffersCoins)) return;
    switch (reply.result()) {
        case kDone:
            me().vip = 1;
            me().vipDays = json::getInt(reply.data, "viptime");
            takeCoins(reply);
            return toast(textDictionary["buyVipOk"]);
        case kTooFewCoins: return question(buyMoney)->show(textDictionary["vipNotMoney"], this);
        default: return toast(textDictionary["buyVipError"]);
    }
}

void lobbyScene::getBankruptcy() {
    callApi(kRelief);
}

void lobbyScene::onReliefReply(const httpRspMsg& reply) {
    if (reply.result() == kReliefUsedUp) return offerCoinsAfterRelief();
    if (reply.result() != kDone) return;
    takeCoins(reply);
    toast(formatted("恭喜您获得系统赠送%d金币，今天运气不错，将会获得多次赠送。",
                    json::getInt(reply.data, "rewardMoney")));
}

void lobbyScene::checkVersion() {
    callApi(kCheckVersion);
}

void lobbyScene::onVersionReply(const httpRspMsg& reply) {
    globals().updateUrl = json::getString(reply.data, "url");
    const std::string description = json::getString(reply.data, "description");
    switch (json::getInt(reply.data, "updatetype")) {
        case kOptionalUpdate: return question(updateGame)->show(description);
        case kForcedUpdate: return AlertView::create()->setUpdateButton(updateGame)->show(description);
    }
}

void lobbyScene::updateGame() {
    localInfo::downloadUpdate(globals().updateUrl, true);
}

}  // namespace niu
