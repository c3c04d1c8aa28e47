#pragma once

#include <map>

#include "dragontiger/net/dt_records.h"
#include "dragontiger/net/dt_socket_manager.h"
#include "net/messages/blocks.h"

// The messages of the dragon-tiger server.
namespace niu {

/// A new message of the dragon-tiger command table; null for an id that it lacks.
Ref<Message> createDTMessage(int id);

template <int Id>
using DTMessage = MessageOn<DTSocketManager, Id>;

/// A message whose reply or push opens with the status block.
template <int Id>
struct DTTableMessage : DTMessage<Id> {
    StatusBlock status;
};

/// One that the client also sends, opening with the own user id, table id and seat.
template <int Id>
struct DTSeatRequest : DTTableMessage<Id> {
    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out); }
};

// Getting to the table, and away from it.

/// With `kStillSeated` the reply sets the own `tableId` and `dtTableId`.
struct DTLoginPacket : DTMessage<1> {
    void writeBody(OutputPacket& out) const override;
    void parseData(InputPacket& in) override;
};

/// Asks for a table. The reply sets the own `tableId` and `dtTableId`, even when it fails.
struct DTMatchPacket : DTMessage<3> {
    void writeBody(OutputPacket& out) const override;
    void parseData(InputPacket& in) override;
};

struct DTGetOnlineNumPacket : DTMessage<5> {
    std::map<int, int> onlineCounts;  ///< By game.

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

/// Push, without a result head: the account logged in elsewhere.
struct DTKickPacket : DTMessage<48> {
    int uid = 0;

    void parseData(InputPacket& in) override { in >> uid; }
};

/// Push, without a result head: a loudspeaker line.
struct DTServerSpeakPacket : DTMessage<113> {
    int16_t kind = 0;
    std::string content;

    void parseData(InputPacket& in) override { in >> kind >> content; }
};

struct DTHeartBeatPacket : DTMessage<257> {
    void writeBody(OutputPacket& out) const override;
};

/// Takes the place at the matched table. The reply sets the own statuses and `tableId`, and the own `seatNo`
/// and coins when the seated player `uid` is the player.
struct DTLoginServerPacket : DTTableMessage<512> {
    int uid = 0;

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

/// Push: the player `uid` lost the connection.
struct DTOfflinePacket : DTTableMessage<524> {
    int uid = 0;

    void readBody(InputPacket& in) override { in >> status >> uid; }
};

struct DTLeavePacket : DTTableMessage<592> {
    int uid = 0;

    void writeBody(OutputPacket& out) const override { writeTablePrefix(out); }
    void readBody(InputPacket& in) override { in >> status >> uid; }
};

/// The snapshot of the table. The reply sets the own statuses, `tableId`, `seatNo` and coins.
struct DTGetTableInfoPacket : DTTableMessage<593> {
    uint8_t seconds = 0;
    DTAmounts myBets{};
    DTAmounts areaTotals{};
    DTplayerInfo banker;
    bool queued = false;  ///< The player has applied for the bank.
    int64_t minBankerCoins = 0;
    int minBetCoins = 0;
    DTAmounts figures{};

    void writeBody(OutputPacket& out) const override { writeTablePrefix(out); }
    void readBody(InputPacket& in) override;
};

/// Push: the server removed the player `uid`, whom it names whatever the result.
struct DTServerKickPacket : DTTableMessage<595> {
    int uid = 0;

    void parseData(InputPacket& in) override;
};

/// Push: the server could not handle a request.
struct DTServerErrorPacket : DTMessage<769> {
    void readBody(InputPacket& in) override { in >> skip<int32_t>; }
};

// The round.

/// Push: a new phase, which lasts `seconds`. It sets the own `tableStatus`.
struct DTTableStatusPacket : DTTableMessage<544> {
    uint8_t seconds = 0;

    void readBody(InputPacket& in) override;
};

/// Push: the bets since the last one, and the totals with them.
struct DTPlayerBetPacket : DTTableMessage<545> {
    DTAmounts areaTotals{};
    std::vector<DTBetInfo> bets;
    DTAmounts figures{};

    void readBody(InputPacket& in) override;
};

/// Places one chip. The reply gives the area, the amount and the touch point back.
struct DTUserBetPacket : DTTableMessage<550> {
    int16_t area = 0;
    int64_t amount = 0;
    int x = 0;
    int y = 0;

    DTAmounts myBets{};
    int64_t myCoins = 0;
    DTAmounts areaTotals{};
    DTAmounts figures{};

    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out) << area << amount << x << y; }
    void readBody(InputPacket& in) override;
};

/// Asks for the past rounds, oldest first.
struct DTGetLuShuPacket : DTSeatRequest<552> {
    std::vector<DTScoreInfo> rounds;

    void readBody(InputPacket& in) override { readList<int16_t>(in >> status, rounds); }
};

/// Push: the round's cards, and what they mean for the player.
struct DTGameOverPacket : DTTableMessage<553> {
    uint8_t dragonCard = 0;
    uint8_t tigerCard = 0;
    uint8_t winner = 0;
    int64_t myWin = 0;  ///< Negative for a loss.
    int64_t myCoins = 0;

    void readBody(InputPacket& in) override;
};

/// Push: a player's new balance.
struct DTPushNewMoneyPacket : DTMessage<555> {
    int uid = 0;
    int64_t coins = 0;

    void readBody(InputPacket& in) override { in >> uid >> coins; }
};

// The bank.

/// Push: the player `uid` was removed from the banker's seat or queue.
struct DTKickoutBankerPacket : DTTableMessage<546> {
    int uid = 0;

    void readBody(InputPacket& in) override { in >> status >> uid >> skip<int32_t>; }
};

/// Push: a new banker took the seat. It sets the own `tableStatus`.
struct DTChangeBankPacket : DTTableMessage<547> {
    DTplayerInfo banker;

    void readBody(InputPacket& in) override;
};

/// Joins the banker queue. A failure carries the numbers too.
struct DTReqBeBankerPacket : DTSeatRequest<548> {
    int uid = 0;
    int64_t coinsNeeded = 0;
    int64_t coins = 0;  ///< The applicant's.

    void parseData(InputPacket& in) override;
};

/// Leaves the banker queue, or steps down as banker.
struct DTCancelBeBankerPacket : DTSeatRequest<549> {
    int uid = 0;

    void readBody(InputPacket& in) override { in >> status >> uid; }
};

/// Asks for the banker queue.
struct DTGetBankerListPacket : DTSeatRequest<551> {
    std::vector<DTplayerInfo> players;

    void readBody(InputPacket& in) override { readList<int16_t>(in >> status, players); }
};

// The other players.

/// Asks for one page of the players at the table.
struct DTGetPlayerPacket : DTTableMessage<554> {
    int16_t page = 1;
    int16_t pageSize = 10;

    std::vector<DTplayerInfo> players;

    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out) << page << pageSize; }
    void readBody(InputPacket& in) override { readList<int16_t>(in >> status >> skip<int16_t>, players); }
};

/// A chat line, which opens with its sender's nickname. The server sends it on to the whole table.
struct DTChatPacket : DTTableMessage<556> {
    std::string line;

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

}  // namespace niu
