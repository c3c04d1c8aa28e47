#pragma once

#include "minigames/fruit_table_bean.h"
#include "minigames/messages/fun_messages.h"

// The fruit slot's messages. Their replies go into `fruitTable()` and the player's coins.
namespace niu {

/// Push: betting began or ended.
struct FruitTableStatusPacket : FunMessage<513> {
    void readBody(InputPacket& in) override { readTableStatus(in, fruitTable()); }
};

/// Stakes `amount` on `area`, 1 to 8.
struct FruitUserBetPacket : FunMessage<514> {
    uint8_t area = 0;
    int64_t amount = 0;

    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out) << area << amount; }
    void readBody(InputPacket& in) override;
};

/// Push: the totals changed.
struct FruitTableBetsPacket : FunMessage<515> {
    void readBody(InputPacket& in) override;
};

/// Push: the round's result.
struct FruitGameResultPacket : FunMessage<518> {
    void readBody(InputPacket& in) override;
};

struct FruitChatPacket : FunChatPacket<519> {};

/// Repeats the bets of the round before.
struct FruitXuYaPacket : FunMessage<520> {
    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out); }
    void readBody(InputPacket& in) override;
};

}  // namespace niu
