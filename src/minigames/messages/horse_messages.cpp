/*
 * Reads the horse race's replies into `horseTable()` and the player's coins, field by field in
 * wire order.
 */
#include "minigames/messages/horse_messages.h"

namespace niu {

void HorseUserBetPacket::readBody(InputPacket& in) {
    HorseTableBean& table = horseTable();
    readTableHeader(in, table) >> skip<int32_t> >> skip<int16_t> >> skip<int64_t> >> me().coins >>
        table.myBets >> table.allBets;
}

void HorseTableBetsPacket::readBody(InputPacket& in) {
    in >> skip<StatusBlock> >> horseTable().myBets >> horseTable().allBets;
}

void HorseGameResultPacket::readBody(InputPacket& in) {
    HorseTableBean& table = horseTable();
    readTableHeader(in, table) >> skip<uint8_t> >> pairCode >> table.myWin >> table.myTotalBet >>
        me().coins >> skip<int32_t> >> table.bestUserName >> table.bestUserWin >> skip<int32_t> >>
        skip<int32_t>;
    // Code 7 sets horses 2 and 5 at odds of 16. Winnings and coins are stored before this test, so
    // they count even when the code names no pair.
    if (const HorsePair* pair = findHorsePair(pairCode)) {
        table.pairHorse1 = pair->first;
        table.pairHorse2 = pair->second;
        table.odds = pair->odds;
    }
}

}  // namespace niu
