#pragma once

#include <array>
#include <string>

#include "net/messages/hundred_records.h"

// What the messages of the dragon-tiger table carry.
namespace niu {

/// A bet area, and the outcome of a round.
enum DTSide { kDragon = 1, kTie = 2, kTiger = 3 };
inline constexpr int kDTAreas = 3;

/// A winner that a server names; an unknown one counts as the tiger.
constexpr DTSide winningSide(int winner) {
    return winner == kDragon ? kDragon : winner == kTie ? kTie : kTiger;
}

/// The round statuses. Servers may send other numbers, so fields keep a plain integer.
enum DTStatus { kDTIdle = 1, kDTBetting = 2, kDTOpening = 3 };

/// A number for each of dragon, tie and tiger.
using DTAmounts = std::array<int64_t, kDTAreas>;

/// One player as the table shows them.
struct DTplayerInfo {
    int uid = 0;
    std::string nickname;
    int64_t coins = 0;
    int16_t sex = 0;
    std::string jsonInfo;
    std::string picUrl;
    uint8_t bankerTimes = 0;  ///< Rounds that a banker still has.
};

/// A row of the banker queue or of the player list.
InputPacket& operator>>(InputPacket& in, DTplayerInfo& player);
InputPacket& readBanker(InputPacket& in, DTplayerInfo& banker, BankerOrder order);

/// One chip that somebody placed; it travels as at the hundred-player table.
using DTBetInfo = hbetInfo;

/// One past round.
struct DTScoreInfo {
    uint8_t dragonValue = 0;
    uint8_t tigerValue = 0;

    DTSide winner() const {
        return dragonValue > tigerValue ? kDragon : dragonValue < tigerValue ? kTiger : kTie;
    }
};
InputPacket& operator>>(InputPacket& in, DTScoreInfo& round);

}  // namespace niu
