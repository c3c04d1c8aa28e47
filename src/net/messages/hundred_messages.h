#pragma once

#include "net/messages/hundred_records.h"
#include "net/messages/table_message.h"

// The messages of the hundred-player table. They only fill their own fields: every change to the player's
// record is the table's to make.
namespace niu {

/// A request of the hundred-player table, which opens with the own user id, table id and seat.
template <int Id>
struct HundredRequest : TableMessage<Id> {
    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out); }
};

/// Push: the table has a new status, which lasts `seconds`.
struct hstatusPush : TableMessage<528> {
    uint8_t seconds = 0;

    void readBody(InputPacket& in) override { in >> status >> seconds; }
};

/// Push: the bets since the last one, and the totals with them.
struct hPlayerBetInfo : TableMessage<529> {
    AreaAmounts areaTotals{};
    std::vector<hbetInfo> bets;

    void readBody(InputPacket& in) override;
};

/// Push: the player `uid` was removed from the banker's seat or queue.
struct hKickoutBanker : TableMessage<530> {
    int uid = 0;

    void readBody(InputPacket& in) override { in >> status >> uid >> skip<int32_t>; }
};

/// Push: a new banker took the seat.
struct hChangeBanker : TableMessage<531> {
    HbankerInfo banker;

    void readBody(InputPacket& in) override;
};

/// Applies for the banker's seat.
struct hReqBeBanker : HundredRequest<532> {
    int uid = 0;  ///< The applicant; a failure names them too.

    void parseData(InputPacket& in) override;
};

/// Leaves the banker queue, or steps down as banker.
struct hCancleBeBanker : HundredRequest<533> {
    void readBody(InputPacket& in) override { in >> status >> skip<int32_t>; }
};

/// Places one chip. The reply gives the amount and the touch point back.
struct hUserBet : HundredRequest<534> {
    int16_t area = 0;
    int64_t amount = 0;
    int x = 0;
    int y = 0;

    int uid = 0;  ///< The bettor, whose bets and coins these are.
    AreaAmounts myBets{};
    int64_t myCoins = 0;
    AreaAmounts areaTotals{};

    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out) << area << amount << x << y; }
    void readBody(InputPacket& in) override;
};

/// Asks for the banker queue.
struct hGetBankerList : HundredRequest<535> {
    std::vector<HplayerInfo> players;

    void readBody(InputPacket& in) override;
};

/// Asks for the past rounds.
struct hGetLuShu : HundredRequest<536> {
    std::vector<scoreInfo> rounds;

    void readBody(InputPacket& in) override;
};

/// Push: the round's hands, and what they mean for the player and the banker.
struct hGameOver : TableMessage<537> {
    HundredHands hands{};
    int64_t myTotal = 0;
    int64_t stake = 0;
    int64_t myCoins = 0;
    uint8_t bankerRounds = 0;
    int64_t bankerTotal = 0;
    int64_t bankerCoins = 0;

    void readBody(InputPacket& in) override;
};

/// Asks for one page of the standing players.
struct hGetPlayer : HundredRequest<538> {
    static constexpr int16_t kPageSize = 10;

    int16_t page = 1;

    int16_t total = 0;  ///< Players on all pages together.
    std::vector<HplayerInfo> players;

    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out) << page << kPageSize; }
    void readBody(InputPacket& in) override;
};

/// Push: a player's new balance.
struct hPushNewMoney : LobbyMessage<539> {
    int uid = 0;
    int64_t coins = 0;

    void readBody(InputPacket& in) override { in >> uid >> coins; }
};

}  // namespace niu
