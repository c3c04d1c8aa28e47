#include "app/local_info.h"
#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "panels/myinfoview.h"
#include "panels/notice.h"
#include "shop/reply_effects.h"
#include "shop/vip_purchase.h"
#include "ui/alert_view.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kCheckVersion[] = "Clientbase.checkVersions";

enum UpdateType { kOptionalUpdate = 0, kForcedUpdate = 1 };

}  // namespace

void lobbyScene::httpReqSuccess(const httpRspMsg& reply) {
    const bool done = reply.done();
    if (reply.is("Slots.getConfig")) return onFlipSlotConfig(reply);
    if (reply.is(kBuyVipMethod)) return onVipReply(reply);
    if (reply.is(kReliefMethod)) return onReliefReply(reply);
    if (reply.is(kCheckVersion) && done) return onVersionReply(reply);
    if (reply.is("Feedback.getHistory")) return settingsButton->removeChild(lobbyTag::kFeedbackDot);
    if (reply.is(kBindingMethod) && done) return settingsButton->removeChild(lobbyTag::kBindingDot);
}

void lobbyScene::buyVip() {
    callApi(kBuyVipMethod);
}

void lobbyScene::onVipReply(const httpRspMsg& reply) {
    // The profile handles the whole reply itself, and the daily panel offers coins of its own.
    if (myinfoview::getInstance() || (reply.result() == kVipTooDear && notice::getInstance())) return;
    switch (reply.result()) {
        case kVipBought:
            adoptVip(reply);
            updateInfo();
            return toast(textDictionary.localizedText("buyVipOk"));
        case kVipTooDear: return question(buyMoney)->show(textDictionary.localizedText("vipNotMoney"), this);
        default: return toast(textDictionary.localizedText("buyVipError"));
    }
}

void lobbyScene::getBankruptcy() {
    callApi(kReliefMethod);
}

void lobbyScene::onReliefReply(const httpRspMsg& reply) {
    if (reply.result() == kReliefUsedUp) return offerCoinsAfterRelief();
    if (!reply.done()) return;
    takeReliefCoins(reply.data);
    updateInfo();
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
