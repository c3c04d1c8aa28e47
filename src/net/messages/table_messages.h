#pragma once

#include "net/messages/hundred_records.h"
#include "net/messages/table_message.h"

// Sitting down at a card table, the hand of the five-seat game, chat, and leaving. Unless a message says
// otherwise, reading it applies its status block to the player's own record by user id.
namespace niu {

/// The result of a join or a snapshot at the hundred-player table, whose bodies have a form of their own.
inline constexpr int kHundredTableResult = 8;

/// Takes a seat at the own `tableId`; also a push when somebody else sits down. Whomever it is about, it sets
/// the own statuses and `tableId`, and at a five-seat table the own `seat` and `coupons`.
struct loginGameMsg : TableMessage<512> {
    int uid = 0;  ///< Who sat down.

    // The five-seat table
    std::vector<userdata> players;
    uint8_t boardDone = 0;    ///< Hands played toward the board task.
    uint8_t boardNeeded = 0;  ///< 0: no board task.
    int baseStake = 0;

    // The hundred-player table
    uint8_t seconds = 0;
    HbankerInfo banker;
    AreaAmounts areaTotals{};
    uint8_t coinMultiple = 0;
    int minBet = 0;

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

/// The player `uid` is ready for the next hand.
struct readyMsg : TableRequest<513> {
    int uid = 0;
    int16_t value = 0;

    void readBody(InputPacket& in) override;
};

/// Push: the deal. It puts the first three cards into the own record, and applies its block split.
struct startGameMsg : TableMessage<514> {
    uint8_t seconds = 0;
    std::vector<playerInfo> players;  ///< In the order of the deal.
    int16_t taskReward = 0;
    std::string taskText;
    int baseStake = 0;

    void readBody(InputPacket& in) override;
};

/// The player `uid` calls for the bank or declines it.
struct callBankerMsg : TableMessage<515> {
    enum Call : uint8_t { kCall = 1, kDecline = 2 };

    uint8_t call = 0;
    int uid = 0;
    uint8_t allAnswered = 0;

    void writeBody(OutputPacket& out) const override { writeTablePrefix(out) << call; }
    void readBody(InputPacket& in) override;
};

/// Push: who the banker is, and the multiples that the others may choose from.
struct confirmBankerMsg : TableMessage<516> {
    uint8_t seconds = 0;
    int bankerUid = 0;
    std::array<int16_t, 4> multiples{};

    void readBody(InputPacket& in) override;
};

/// The player `uid` chooses a multiple.
struct setMulMsg : TableMessage<517> {
    int16_t multiple = 0;
    int uid = 0;

    void writeBody(OutputPacket& out) const override { writeTablePrefix(out) << multiple; }
    void readBody(InputPacket& in) override;
};

/// Push: the player's last two cards, which the table stores.
struct openMyCardMsg : TableMessage<518> {
    uint8_t seconds = 0;
    uint8_t card4 = 0;
    uint8_t card5 = 0;

    void readBody(InputPacket& in) override;
};

/// The player `uid` opens their hand.
struct openCardMsg : TableMessage<519> {
    uint8_t hasBull = 0;
    std::array<uint8_t, 5> cards{};  ///< The three that make ten come first.
    int uid = 0;
    uint8_t cardType = 0;

    void writeBody(OutputPacket& out) const override { writeTablePrefix(out) << hasBull << cards; }
    void readBody(InputPacket& in) override;
};

/// One player's outcome of a hand.
struct gameOverMoneyInfo {
    int uid = 0;
    int64_t winCoins = 0;  ///< Negative for a loss.
    int64_t coins = 0;     ///< The new balance.
    int games = 0;
    int wins = 0;
};

/// Push: the settlement. The table applies its status block.
struct gameOverMsg : TableMessage<520> {
    static constexpr int kCouponReward = 2;  ///< As `boardRewardKind`; any other kind is coins.

    std::vector<gameOverMoneyInfo> results;
    uint8_t cardTaskDone = 0;
    int16_t cardTaskReward = 0;
    uint8_t boardTaskDone = 0;
    uint8_t boardRewardKind = 0;
    int boardRewardAmount = 0;
    int coupons = 0;  ///< The new balance.
    uint8_t boardDone = 0;
    uint8_t boardNeeded = 0;

    void readBody(InputPacket& in) override;
};

/// A chat line, or a magic emoticon thrown at `target`. It applies its block split.
struct chatMsg : TableMessage<521> {
    enum Kind : uint8_t { kText = 1, kMagicFace = 2 };

    int target = 0;
    uint8_t kind = kText;
    std::string content;  ///< The line, or the emoticon's number in decimal.
    int sender = 0;
    int64_t senderCoins = 0;

    void writeBody(OutputPacket& out) const override { writeTablePrefix(out) << target << kind << content; }
    void readBody(InputPacket& in) override;
};

/// Buys a hint. It applies its block split; the table stores the new tip count and balance.
struct getTipsMsg : TableRequest<522> {
    std::array<uint8_t, 5> cards{};  ///< The three to raise come first.
    int tips = 0;
    int cost = 0;
    int64_t coins = 0;

    void readBody(InputPacket& in) override;
};

/// The player `uid` leaves the table.
struct leaveMsg : TableRequest<592> {
    int uid = 0;

    void readBody(InputPacket& in) override;
};

/// Asks for the whole state of the table. At a five-seat table the reply sets the own five cards; at the
/// hundred-player table, a block about the player also sets the own `tableId`.
struct getTableInfoMsg : TableRequest<593> {
    uint8_t seconds = 0;

    // The five-seat table
    int bankerUid = 0;  ///< 0: none yet.
    std::array<int16_t, 4> multiples{};
    std::vector<userdata> players;
    int16_t taskReward = 0;
    std::string taskText;
    int coupons = 0;
    uint8_t boardDone = 0;
    uint8_t boardNeeded = 0;
    int baseStake = 0;

    // The hundred-player table
    int64_t myCoins = 0;
    AreaAmounts myBets{};
    AreaAmounts areaTotals{};
    HbankerInfo banker;
    uint8_t bankerRounds = 0;
    int64_t bankerTotal = 0;
    HundredHands hands{};  ///< Only while the table is opening.
    int64_t myTotal = 0;
    int64_t stake = 0;
    uint8_t coinMultiple = 0;
    int minBet = 0;
    int64_t coinsToBeBanker = 0;

    void readBody(InputPacket& in) override;

private:
    void readFiveSeatTable(InputPacket& in);
    void readHundredTable(InputPacket& in);
};

/// Push: the server removed a player. The table applies its status block.
struct kickoutGameMsg : TableMessage<595> {
    int kickedUid = 0;

    void readBody(InputPacket& in) override { in >> status >> kickedUid; }
};

}  // namespace niu
