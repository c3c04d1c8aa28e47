/*
 * Reads the bodies of the hundred-player table's messages field by field in wire order. Lists
 * carry a signed 16-bit count ahead of their entries, and a count of zero or less yields none.
 */
#include "net/messages/hundred_messages.h"

namespace niu {

void hPlayerBetInfo::readBody(InputPacket& in) {
    in >> status >> areaTotals;
    readList<int16_t>(in, bets);
}

void hChangeBanker::readBody(InputPacket& in) {
    in >> status >> skip<int32_t> >> skip<int16_t>;
    readBanker(in, banker, BankerOrder::CoinsFirst);
}

// Replaces the usual parse, which stops after the head on a failure. Here uid and two 64-bit
// values follow either way, while status and the trailing fields come only with a success.
void hReqBeBanker::parseData(InputPacket& in) {
    readHead(in);
    if (!failed()) in >> status;
    in >> uid >> skip<int64_t> >> skip<int64_t>;
    if (!failed()) in >> skip<std::string> >> skip<int16_t> >> skip<std::string>;
}

void hUserBet::readBody(InputPacket& in) {
    in >> status >> uid >> skip<int16_t> >> amount >> myBets >> myCoins >> areaTotals >> x >> y;
}

void hGetBankerList::readBody(InputPacket& in) {
    in >> status;
    readList<int16_t>(in, players);
}

void hGetLuShu::readBody(InputPacket& in) {
    in >> status;
    readList<int16_t>(in, rounds);
}

void hGameOver::readBody(InputPacket& in) {
    in >> status;
    readHands(in, hands) >> myTotal >> stake >> myCoins >> bankerRounds >> bankerTotal >> bankerCoins;
}

void hGetPlayer::readBody(InputPacket& in) {
    in >> status >> total;
    readList<int16_t>(in, players);
}

}  // namespace niu
