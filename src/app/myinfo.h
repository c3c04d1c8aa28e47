#pragma once

#include <set>

#include "app/userdata.h"

namespace niu {

/// How the player signed in. Servers and the settings may hold other numbers, so fields keep a plain int.
enum LoginType { kLoginNone = 0, kLoginGuest = 100, kLoginPhone = 101, kLoginAccount = 102, kLoginQQ = 104 };

/// The two rooms of the lobby server that are no matched five-seat room.
enum SpecialRoom : int16_t { kPrivateRoomId = 4, kHundredRoomId = 8 };

enum MiniGameKind { kFruitSlot = 1, kHorseRace = 2, kDragonTiger = 3 };

/// The player's own record: what the sign-in reply said, and where the player is now.
struct myinfo : userdata {
    std::string account;
    int tableId = 0;
    int16_t tableStatus = 0;
    int roomId = 0;
    std::string mtkey;
    int todayFirst = 0;
    int sid = kLoginNone;
    int64_t safeMoney = 0;
    int bankPasswordSet = 0;
    std::string sitemid;
    int bankruptcy = 0;
    int binding = 0;
    int banDays = 0;
    int vipDays = 0;
    int horn = 0;
    int vipPrice = 0;
    int vipPriceDays = 0;
    int roll = 0;
    std::string rollString;
    int roll1 = 0;
    std::string roll1String;
    int loginRewardFlag = 0;
    /// The other games whose reward the player has taken since signing in.
    std::set<int> rewardedGames;
    int todayReward = 0;
    int tomorrowReward = 0;
    int dtTableId = 0;
    int hasActivity = 0;
    std::string activityCenter;
    std::string activityDesc;
    std::string activityIcon;
    bool lobbyLoggedIn = false;
    bool returnToTable = false;
    int16_t seatNo = 0;
    int64_t bankruptGold = 0;
    std::string bankruptGoodsName;
    std::string firstPayGoods;
    int16_t miniGame = 0;

    static myinfo* getInstance();

    /// Whether the coins in hand and in the safe together are below the bankruptcy line.
    bool isBankrupt() const { return saturatingAdd(coins, safeMoney) < bankruptcy; }

    /// The coupons of both kinds.
    int couponTotal() const { return saturatingAdd(roll, roll1); }

    std::string getGameServiceAgreement() const;
    std::string getPrivacyPolicy() const;
    std::string getChipStatement() const;
    std::string getActivityURL() const;
    std::string getOtherPayURL(int gid, int source) const;
};

inline myinfo& me() {
    return *myinfo::getInstance();
}

}  // namespace niu
