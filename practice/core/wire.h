#pragma once

#include <string_view>

#include "net/codec/packet.h"

// What the frames of all games have in common.
namespace practice {

using niu::InputPacket;
using niu::OutputPacket;
using niu::skip;

enum SharedCommand {
    kLogin = 1,
    kMatch = 3,
    kQuickMatch = 4,
    kOnlineCounts = 5,
    kChangeTable = 6,
    kKickOut = 48,
    kLoudspeaker = 113,
    kHeartbeat = 257,
    kSit = 512,
    kLeave = 592,
    kSnapshot = 593,
    kRemoved = 595,
};

enum SharedResult {
    kOk = 0,
    kStillSeated = 1,
    kRefused = -1,
    kTooFewCoins = -4,
    kNotLoggedIn = -6,
    kTooFewCoinsToBet = -13,
    kInsideMiniGame = -105,
};

/// What a chat message carries.
enum ChatKind : uint8_t { kTypedLine = 1, kEmoticon = 2 };

// Refusals that the hall and the games word alike.
inline constexpr char kUnsupported[] = "暂不支持该操作";
inline constexpr char kBanned[] = "您的账号已被封停，请联系客服";

/// A frame that opens with the result head.
inline OutputPacket reply(int command, int result = kOk, std::string_view text = {}) {
    OutputPacket out(command);
    out << static_cast<int16_t>(result) << text;
    return out;
}

inline OutputPacket refusal(int command, std::string_view text) {
    return reply(command, kRefused, text);
}

struct StatusBlock {
    int uid = 0;
    int playerStatus = 0;
    int tableId = 0;
    int tableStatus = 0;
};

/// A frame that opens with the result head and the status block.
inline OutputPacket reply(int command, const StatusBlock& status, int result = kOk,
                          std::string_view text = {}) {
    OutputPacket out = reply(command, result, text);
    out << status.uid << static_cast<int16_t>(status.playerStatus) << status.tableId
        << static_cast<int16_t>(status.tableStatus);
    return out;
}

}  // namespace practice
