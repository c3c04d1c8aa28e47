#pragma once

#include "app/userdata.h"
#include "net/codec/packet.h"

// What the messages of the hundred-player table carry.
namespace niu {

inline constexpr int kHundredAreas = 4;
inline constexpr int kHundredHands = kHundredAreas + 1;

/// The table statuses. Servers may send other numbers, so fields keep a plain integer.
enum HundredStatus { kHundredClosed = -1, kHundredIdle = 1, kHundredBetting = 2, kHundredOpening = 3 };

/// Coins on the areas 1 to 4, at the indices 0 to 3.
using AreaAmounts = std::array<int64_t, kHundredAreas>;

/// The player on the banker's seat.
struct HbankerInfo : userdata {
    uint8_t bankerTimes = 0;  ///< Rounds left on the seat.

    /// Takes what a server says of a banker; the status, the cards and the picture stay.
    void setInfo(const HbankerInfo& other);
};

/// The snapshot has the banker's nickname before the coins; the other messages have it after them.
enum class BankerOrder { CoinsFirst, NicknameFirst };
InputPacket& readBanker(InputPacket& in, HbankerInfo& banker, BankerOrder order);

/// A row of the banker queue or of the standing players.
struct HplayerInfo {
    int uid = 0;
    std::string nickname;
    int64_t coins = 0;
    std::string profileJson;
    ImagePtr picture;  ///< Null until a list has downloaded it.
};
InputPacket& operator>>(InputPacket& in, HplayerInfo& player);

/// One chip that somebody placed.
struct hbetInfo {
    int uid = 0;
    uint8_t area = 0;  ///< 1 to 4 from a sound server.
    int amount = 0;
};
InputPacket& operator>>(InputPacket& in, hbetInfo& bet);

/// One past round: a byte for the banker's hand, then one for each area.
using scoreInfo = std::array<uint8_t, kHundredHands>;

struct HundredHand {
    std::array<uint8_t, 5> cards{};
    uint8_t cardType = 0;
    uint8_t multiple = 0;
    int64_t areaResult =
        0;  ///< What the player won on this area, negative for a loss; 0 on the banker's hand.
};

/// The banker's hand, then those of the areas 1 to 4.
using HundredHands = std::array<HundredHand, kHundredHands>;
InputPacket& readHands(InputPacket& in, HundredHands& hands);

}  // namespace niu
