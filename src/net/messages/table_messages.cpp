/*
 * Turns the bodies of card table messages into fields, and writes the join request. A reader first
 * extracts the status block, then its own values, and mostly applies the block to the own record
 * as well; the settlement leaves that to its receiver. The join reply and the snapshot have a
 * second body form, chosen by the result. A value that nobody needs must still be skipped, as the
 * next one starts right behind it.
 */
#include "net/messages/table_messages.h"

#include "app/myinfo.h"

namespace niu {
namespace {

void readDealtPlayer(InputPacket& in, playerInfo& player) {
    in >> player.uid >> player.playerStatus >> player.seat;
}

void readOutcome(InputPacket& in, gameOverMoneyInfo& outcome) {
    in >> outcome.uid >> outcome.winCoins >> outcome.coins >> outcome.games >> outcome.wins;
}

void readSnapshotPlayer(InputPacket& in, userdata& player) {
    in >> player.uid >> player.playerStatus >> player.seat >> player.nickname >> player.coins;
    in >> player.profileJson >> player.bankerCall >> player.multiple >> player.cardsOpened;
    // Runs before the early return, so that players with a closed hand get their profile parsed
    // too.
    parseProfile(player);
    // The card type and the cards are sent only for an opened hand. With cardsOpened at 0 the next
    // byte already belongs to the next player, so reading on would garble the rest of the list.
    if (player.cardsOpened != 1) return;
    player.cardType = in.ReadByte();
    in >> player.cards;
}

}  // namespace

void loginGameMsg::writeBody(OutputPacket& out) const {
    // The nickname stands between the user id and the table id, so the common table prefix does
    // not fit here.
    out << me().uid << me().nickname << me().tableId << me().coins << int16_t(me().roomId)
        << ownProfileJson();
}

void loginGameMsg::readBody(InputPacket& in) {
    in >> status >> uid >> skip<int16_t>;
    status.applyAll();
    if (result == kHundredTableResult) {
        in >> skip<int16_t> >> skip<int64_t> >> seconds >> skip<std::string>;
        readBanker(in, banker, BankerOrder::CoinsFirst) >> areaTotals >> coinMultiple >> minBet;
    } else {
        in >> me().seat;
        readSeatedPlayers(in, players) >> skip<uint8_t> >> me().coupons >> boardDone >> boardNeeded;
        skipBoardExtras(in) >> baseStake;
    }
}

void readyMsg::readBody(InputPacket& in) {
    in >> status >> uid >> value;
    status.applyByUserId();
}

void startGameMsg::readBody(InputPacket& in) {
    auto& cards = me().cards;
    // Only three cards arrive with the deal; clearing first sets the other two to 0 instead of
    // leaving those of the last hand.
    cards = {};
    in >> status >> seconds >> cards[0] >> cards[1] >> cards[2];
    readList<uint8_t>(in, players, readDealtPlayer) >> taskReward >> taskText >> baseStake;
    status.applySplit();
}

void callBankerMsg::readBody(InputPacket& in) {
    in >> status >> uid >> call >> allAnswered;
    status.applyByUserId();
}

void confirmBankerMsg::readBody(InputPacket& in) {
    in >> status >> seconds >> bankerUid >> multiples;
    status.applyByUserId();
}

void setMulMsg::readBody(InputPacket& in) {
    in >> status >> uid >> skip<uint8_t> >> multiple;
    status.applyByUserId();
}

void openMyCardMsg::readBody(InputPacket& in) {
    in >> status >> seconds >> card4 >> card5;
    status.applyByUserId();
}

void openCardMsg::readBody(InputPacket& in) {
    in >> status >> uid >> skip<uint8_t> >> cardType >> cards;
    status.applyByUserId();
}

void gameOverMsg::readBody(InputPacket& in) {
    in >> status;
    readList<uint8_t>(in, results, readOutcome) >> cardTaskDone >> cardTaskReward;
    in >> boardTaskDone >> boardRewardKind >> boardRewardAmount >> coupons >> boardDone >> boardNeeded;
    skipBoardExtras(in);
}

void chatMsg::readBody(InputPacket& in) {
    in >> status >> sender >> target >> kind >> content >> senderCoins;
    status.applySplit();
}

void getTipsMsg::readBody(InputPacket& in) {
    in >> status >> skip<uint8_t> >> cards >> tips >> cost >> coins;
    status.applySplit();
}

void leaveMsg::readBody(InputPacket& in) {
    in >> status >> uid;
    status.applyByUserId();
}

void getTableInfoMsg::readBody(InputPacket& in) {
    in >> status;
    if (result == kHundredTableResult) {
        readHundredTable(in);
    } else {
        readFiveSeatTable(in);
    }
}

void getTableInfoMsg::readFiveSeatTable(InputPacket& in) {
    status.applyByUserId();
    in >> bankerUid >> seconds >> me().cards >> multiples;
    readList<uint8_t>(in, players, readSnapshotPlayer);
    in >> taskReward >> taskText >> coupons >> boardDone >> boardNeeded;
    skipBoardExtras(in) >> baseStake;
}

void getTableInfoMsg::readHundredTable(InputPacket& in) {
    // A block about another user is not applied at all here.
    if (status.isMine()) status.applyAll();
    in >> seconds >> skip<int16_t> >> skip<int16_t> >> myCoins >> myBets >> areaTotals;
    readBanker(in, banker, BankerOrder::NicknameFirst);
    // The widths of the values before and after the hands are certain. Their meaning is assumed, by analogy
    // with the round result and the join reply.
    in >> bankerRounds >> bankerTotal;
    // The hands are sent only in this status. In any other, the next bytes are already myTotal,
    // and the hands stay as they were.
    if (status.tableStatus == kHundredOpening) readHands(in, hands);
    in >> myTotal >> stake >> coinMultiple >> minBet >> coinsToBeBanker;
}

}  // namespace niu
