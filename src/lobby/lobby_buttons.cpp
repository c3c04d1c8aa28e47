#include "app/local_info.h"
#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "lobby/more_game_view.h"
#include "net/udp_message.h"
#include "panels/myinfoview.h"
#include "panels/notice.h"
#include "panels/setting_view.h"
#include "panels/speaker_view.h"
#include "panels/toplist.h"
#include "services/audio_manage.h"
#include "shop/exchange_scene.h"
#include "shop/first_pay.h"
#include "shop/shop_scene.h"
#include "shop/warehouse.h"
#include "ui/transitions.h"

namespace niu {

using namespace lobbyTag;

namespace {

void openSettings() {
    settingView::show();
    UdpMessage::sendAction("setting");
}

void openNotice() {
    notice::show();
    UdpMessage::sendAction("notice");
}

void openRanks() {
    toplist::show();
    UdpMessage::sendAction("top");
}

void openProfile() {
    myinfoview::show();
    UdpMessage::sendAction("myinfo");
}

void openHorn() {
    speakerView::show(false);
    UdpMessage::sendAction("speaker");
}

void openActivity() {
    localInfo::openURLInGame(me().getActivityURL());
    UdpMessage::sendAction("activity");
}

void openShop() {
    myTransition::pushScene(shopScene::scene());
    UdpMessage::sendAction("shop");
}

void openExchange() {
    myTransition::pushScene(exchangeScene::scene());
    UdpMessage::sendAction("exchange");
}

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
        case kFirstPay: return firstPay::show();
    }
}

void lobbyScene::openSafe() {
    warehouse::showOrOfferVip();
    UdpMessage::sendAction("warehouse");
}

}  // namespace niu
