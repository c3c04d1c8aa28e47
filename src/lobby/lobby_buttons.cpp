#include "app/local_info.h"
#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "lobby/more_game_view.h"
#include "net/udp_message.h"
#include "services/audio_manage.h"
#include "ui/alert_view.h"

namespace niu {

using namespace lobbyTag;

namespace {

void openSettings() {
    UdpMessage::sendAction("setting");
}

void openNotice() {
    UdpMessage::sendAction("notice");
}

void openRanks() {
    UdpMessage::sendAction("top");
}

void openProfile() {
    UdpMessage::sendAction("myinfo");
}

void openHorn() {
    UdpMessage::sendAction("speaker");
}

void openActivity() {
    localInfo::openURLInGame(me().getActivityURL());
    UdpMessage::sendAction("activity");
}

void openShop() {
    UdpMessage::sendAction("shop");
}

void openExchange() {
    UdpMessage::sendAction("exchange");
}

void openFirstPay() {}

void openWarehouse() {}

void askForFirstSafePassword() {}

}  // namespace

void lobbyScene::buttonClicked(Widget* sender) {
    playClick();
    switch (sender->tag()) {
        case kSettings: return openSettings();
        case kNotice: return openNotice();
        case kMoreGames: return MoreGameView::show();
        case kShop: return openShop();
        case kExchange: return openExchange();
        case kSafe: return openSafe();
        case kRank: return openRanks();
        case kActivity: return openActivity();
        case kBuyCoins: return quickBuy();
        case kHead: return openProfile();
        case kHorn: return openHorn();
        case kBack: return backToTopLobby();
        case kFirstPay: return openFirstPay();
    }
}

void lobbyScene::openSafe() {
    if (me().vip == 1 && me().bankPasswordSet == 0) {
        askForFirstSafePassword();
    } else if (me().bankPasswordSet == 1) {
        openWarehouse();
    } else {
        question(buyVIP)->show(formatted("需要VIP用户才能使用仓库，是否花费%d金币开启%d天VIP?", me().vipPrice,
                                         me().vipPriceDays));
    }
    UdpMessage::sendAction("warehouse");
}

}  // namespace niu
