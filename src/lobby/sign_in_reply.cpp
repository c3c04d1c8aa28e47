/*
 * Turns the JSON data of a sign-in reply into client state. Each apply function copies one group
 * of keys into the player's record, the global state or the server table, and applySignInReply
 * runs them in turn. The last two take nested objects instead of the whole reply. lobbyAfterSignIn
 * does this first, then asks for the shop's products and builds the lobby, so both start from the
 * new values.
 */
#include "lobby/sign_in_reply.h"

#include "app/game_system.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "lobby/lobby_scene.h"
#include "services/device_params.h"
#include "shop/shop_model.h"

namespace niu {
namespace {

using json::getInt;
using json::getInt64;
using json::getString;

// Counts the exact number 1 as true; 0, 2 or -1 give false.
bool getFlag(const Json::Value& parent, std::string_view key) {
    return getInt(parent, key) == 1;
}

void applyIdentity(const Json::Value& data, myinfo& player) {
    player.uid = getInt(data, "mid");
    player.sex = static_cast<int8_t>(getInt(data, "sex"));
    player.nickname = getString(data, "mnick");
    player.wins = getInt(data, "wintimes");
    // Derived from the wins just stored, so it must follow them: 30 wins and 20 losses give 50
    // games. A sum too large for the type stays at its limit instead of wrapping.
    player.games = saturatingAdd(player.wins, getInt(data, "losetimes"));
    player.mtkey = getString(data, "mtkey");
    player.picUrl = getString(data, "icon");
    player.sid = getInt(data, "sid");
    player.sitemid = getString(data, "sitemid");
    player.binding = getInt(data, "binding");
    player.banDays = getInt(data, "mstatus");
}

void applyBelongings(const Json::Value& data, myinfo& player) {
    player.coins = getInt64(data, "money");
    player.safeMoney = getInt64(data, "freezemoney");
    player.bankPasswordSet = getInt(data, "bank");
    player.vip = getInt(data, "vip");
    player.vipDays = getInt(data, "vipexptime");
    player.horn = getInt(data, "horn");
    player.tips = getInt(data, "helpnum");
    player.roll = getInt(data, "roll");
    player.roll1 = getInt(data, "roll1");
    // Called after roll and roll1 are stored, so that the total is taken from a record that
    // already holds this reply's values.
    player.coupons = player.couponTotal();
    player.rollString = getString(data, "rollString");
    player.roll1String = getString(data, "roll1String");
}

void applyOffers(const Json::Value& data, myinfo& player) {
    player.todayFirst = getInt(data, "todayFirst");
    player.bankruptcy = getInt(data, "bankruptcy");
    player.todayReward = getInt(data, "todayReward");
    player.tomorrowReward = getInt(data, "tomorrowReward");
    player.loginRewardFlag = getInt(data, "loginRewardFlag");
    // Emptied here, not read from the reply: the list starts anew with each sign-in.
    player.rewardedGames.clear();
    player.hasActivity = getInt(data, "hasActivity");
    player.activityCenter = getString(data, "activityCenter");
    player.activityDesc = getString(data, "activityDesc");
    player.activityIcon = getString(data, "activityIcon");

    // The money in this nested object is a price, unlike the top-level key of the same name that
    // sets the player's coins.
    const Json::Value& vipOffer = json::getObject(data, "vipconfig");
    player.vipPrice = getInt(vipOffer, "money");
    player.vipPriceDays = getInt(vipOffer, "vipexptime");

    const Json::Value& serverInfo = json::getObject(data, "serverInfo");
    // An object inside serverInfo; the top-level key of the same name is a flag, read in
    // applySwitches.
    const Json::Value& bankruptOffer = json::getObject(serverInfo, "bankruptpay");
    player.bankruptGoodsName = getString(bankruptOffer, "gname");
    player.bankruptGold = getInt64(bankruptOffer, "gold");
    player.firstPayGoods = getString(serverInfo, "firstpaygood");
}

void applySwitches(const Json::Value& data, publicData& state) {
    // The same key also sets the player's bankruptcy field in applyOffers, so both hold one
    // number.
    state.bankruptcyLine = getInt(data, "bankruptcy");
    state.evaluateUrl = getString(data, "evaluateUrl");
    state.cardOpen = getInt(data, "cardOpen");
    state.vershop = getInt(data, "vershop");
    state.bingReward = getInt(data, "bingReward");
    state.moreGamesDot = getFlag(data, "hasproreward");
    // The one inverted flag: a reply of 1 closes the offer, and any other number opens it.
    state.firstPayOpen = !getFlag(data, "firstpay");
    state.feedbackDot = getFlag(data, "feedback");
    state.bankruptPayOpen = getFlag(data, "bankruptpay");
    state.pmode = getInt(data, "pmode");
    state.otherGameOpen = getFlag(data, "othergame");
    state.otherPayOpen = getFlag(data, "otherpay");
    state.firstPayRoll = getInt(data, "firstpayroll");
    state.fastPayRoll = getInt(data, "fastpayroll");
}

void applyLobbyServer(const Json::Value& serverInfo, GameSystem& servers, publicData& state) {
    const Json::Value& address = json::getObject(serverInfo, "hallAddr");
    servers.lobbyHost = getString(address, "ip");
    servers.lobbyPort = getInt(address, "port");

    // Cleared before the loop appends, or a repeated sign-in would list rooms twice. The order of
    // the reply is kept, and lobbyScene uses a room's position as its tile number.
    state.clearRoominfo();
    for (const Json::Value& room : json::getArray(serverInfo, "roomconfig")) {
        state.roomList.push_back({.roomid = getInt(room, "roomid"),
                                  .roomname = getString(room, "roomname"),
                                  .minmoney = getInt64(room, "minmoney"),
                                  .maxmoney = getInt64(room, "maxmoney"),
                                  .ante = getInt(room, "ante"),
                                  .fastpayname = getString(room, "fastpayname"),
                                  .magiccoin = getInt(room, "magiccoin")});
    }
}

void applyMiniGameServers(const Json::Value& yuleInfo, GameSystem& servers, publicData& state) {
    // Stored in both objects by one assignment, which keeps the two copies equal.
    servers.yuleOpen = state.yuleOpenCopy = getInt(yuleInfo, "yuleopen");
    for (const Json::Value& game : json::getArray(yuleInfo, "yuleconfig")) {
        const std::string name = getString(game, "name");
        // Keyed by name, so a later entry with the same name replaces the whole earlier one.
        servers.yuleConfigs[name] = {.name = name,
                                     .ip = getString(game, "ip"),
                                     .port = getInt(game, "port"),
                                     .reqmoney = getInt64(game, "reqmoney"),
                                     .onebet = getInt(game, "onebet"),
                                     .speakmoney = getInt(game, "speakmoney"),
                                     .open = getFlag(game, "open")};
    }
}

}  // namespace

Json::Value guestParams() {
    Json::Value params = signInParams();
    params["deviceToken"] = globals().getDeviceToken();
    return params;
}

void applySignInReply(const Json::Value& data, bool guestVariant) {
    applyIdentity(data, me());
    if (!guestVariant) me().account = getString(data, "username");
    applyBelongings(data, me());
    applyOffers(data, me());
    applySwitches(data, globals());
    applyLobbyServer(json::getObject(data, "serverInfo"), *GameSystem::getInstance(), globals());
    applyMiniGameServers(json::getObject(data, "yuleInfo"), *GameSystem::getInstance(), globals());
}

Scene* lobbyAfterSignIn(const Json::Value& data, bool guestVariant) {
    applySignInReply(data, guestVariant);
    shop().getProductList();
    return lobbyScene::createScene(kTopLobby);
}

}  // namespace niu
