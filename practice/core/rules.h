#pragma once

#include <array>
#include <cstdint>

// The house rules that the sign-in reply announces and the games keep to.
namespace practice {

inline constexpr int64_t kStartingCoins = 200'000;
inline constexpr int kBankruptcyLine = 3'000;
inline constexpr int kReliefCoins = 6'000;
inline constexpr int kReliefsPerDay = 3;
inline constexpr int kVipPrice = 100'000;
inline constexpr int kVipDays = 7;
inline constexpr int kBindingReward = 10'000;
/// Shown beside each coupon balance.
inline constexpr char kCouponNote[] = "(长期有效)";

inline constexpr char kFirstPayProduct[] = "first_6";
inline constexpr char kRescueProduct[] = "rescue_6";
inline constexpr int64_t kRescueCoins = 100'000;

/// Games are known by a room id on the lobby port and by their kind on the mini-game ports. The two overlap.
enum RoomId { kPrivateRoom = 4, kHundredRoom = 8 };
enum MiniGameKind { kFruitGame = 1, kHorseGame = 2, kDragonTigerGame = 3 };

struct RoomRules {
    int id;
    const char* name;
    int64_t leastCoins;
    int64_t mostCoins;  ///< 0 for no limit.
    int ante;
    const char* quickBuyProduct;
    int emoticonPrice;
};

inline constexpr std::array<RoomRules, 4> kRooms = {{
    {1, "初级场", kBankruptcyLine, 500'000, 100, "coins_6", 100},
    {2, "中级场", 50'000, 5'000'000, 1'000, "coins_12", 500},
    {3, "高级场", 300'000, 0, 5'000, "coins_30", 2'000},
    {kPrivateRoom, "私人场", 20'000, 0, 500, "coins_12", 200},
}};

/// Null for an id that is no five-seat room.
constexpr const RoomRules* findRoom(int id) {
    for (const RoomRules& room : kRooms)
        if (room.id == id) return &room;
    return nullptr;
}

struct MiniGameRules {
    const char* name;
    int64_t leastCoinsToBet;
    int betUnit;
    int leastCoinsToChat;
};

inline constexpr MiniGameRules kFruitRules = {"furit", 5'000, 1'000, 10'000};
inline constexpr MiniGameRules kHorseRules = {"horse", 10'000, 10'000, 10'000};
inline constexpr MiniGameRules kDragonTigerRules = {"kestova", 5'000, 100, 10'000};

}  // namespace practice
