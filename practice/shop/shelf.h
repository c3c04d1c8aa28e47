#pragma once

#include "practice/core/rules.h"

// What the practice server sells. Nothing here costs money: prices are only shown.
namespace practice {

enum class Goods { Coins = 1, Vip = 3, Horns = 4 };
enum class Badge { None = 0, Popular = 1, Bargain = 2 };

struct Product {
    int gid;
    const char* name;
    Goods kind;
    int amount;  ///< Coins, or horns.
    int vipDays;
    int yuan;
    bool onPhoneBill;
    Badge badge;
    const char* picture;
    const char* title;
};

inline constexpr Product kShelf[] = {
    {1, "coins_6", Goods::Coins, 60'000, 0, 6, true, Badge::Popular, "scj1_n.png", "6万金币"},
    {2, "coins_12", Goods::Coins, 130'000, 0, 12, true, Badge::None, "scj2_n.png", "13万金币"},
    {3, "coins_30", Goods::Coins, 350'000, 0, 30, false, Badge::Bargain, "scj3_n.png", "35万金币"},
    {4, "vip_30", Goods::Vip, 100'000, 30, 30, false, Badge::Popular, "scj6_n.png", "VIP 30天+10万金币"},
    {5, "horns_10", Goods::Horns, 10, 0, 5, true, Badge::None, "scj7_n.png", "小喇叭10个"},
    {6, "coins_98", Goods::Coins, 1'200'000, 0, 98, false, Badge::None, "scj4_n.png", "120万金币"},
    {7, "coins_328", Goods::Coins, 4'500'000, 0, 328, false, Badge::Bargain, "scj5_n.png", "450万金币"},
    {8, kFirstPayProduct, Goods::Coins, 60'000, 0, 6, true, Badge::None, "scj8_n.png", "首充礼包"},
    {9, kRescueProduct, Goods::Coins, kRescueCoins, 0, 6, true, Badge::None, "scj9_n.png", "幸运宝箱"},
};

/// The one redeem card, which the activity page prints and every account may use once.
inline constexpr char kCardNumber[] = "88888888";
inline constexpr char kCardCode[] = "666666";
inline constexpr int kCardCoins = 88'888;

}  // namespace practice
