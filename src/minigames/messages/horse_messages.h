#pragma once

#include <vector>

#include "minigames/horse_table_bean.h"
#include "minigames/messages/fun_messages.h"

// The horse race's messages. Their replies go into `horseTable()` and the player's coins.
namespace niu {

/// Push: betting began or ended.
struct HorseTableStatusPacket : FunMessage<529> {
    void readBody(InputPacket& in) override { readTableStatus(in, horseTable()); }
};

/// Stakes `amount` on a pair.
struct HorseUserBetPacket : FunMessage<530> {
    uint8_t pairCode = 0;
    int64_t amount = 0;

    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out) << pairCode << amount; }
    void readBody(InputPacket& in) override;
};

/// Push: the totals changed.
struct HorseTableBetsPacket : FunMessage<531> {
    void readBody(InputPacket& in) override;
};

/// Push: the round's result. A code that names no pair leaves the state's horses and odds as they were.
struct HorseGameResultPacket : FunMessage<534> {
    uint8_t pairCode = 0;

    void readBody(InputPacket& in) override;
};

struct HorseChatPacket : FunChatPacket<535> {};

/// Repeats the bets of the round before. The scene has no button for it.
struct HorseXuYaPacket : FunMessage<536> {
    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out); }
};

/// Asks for the recent results.
struct HorseGetHistoryPacket : FunMessage<537> {
    std::vector<uint8_t> history;  ///< Pair codes, unchecked.

    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out); }
    void readBody(InputPacket& in) override { readList<int16_t>(in >> skip<StatusBlock>, history); }
};

}  // namespace niu
