/*
 * Reads the fruit slot's replies into the shared `fruitTable()` and the player's coins. Fields
 * follow each other without marks, so each unused one must be skipped at its own width or those
 * after it shift.
 */
#include "minigames/messages/fruit_messages.h"

namespace niu {

void FruitUserBetPacket::readBody(InputPacket& in) {
    FruitTableBean& table = fruitTable();
    readTableHeader(in, table) >> skip<int32_t> >> skip<int16_t> >> skip<int64_t> >> me().coins >>
        table.myBets >> table.allBets;
}

void FruitTableBetsPacket::readBody(InputPacket& in) {
    FruitTableBean& table = fruitTable();
    readTableHeader(in, table) >> table.myBets >> table.allBets;
}

void FruitGameResultPacket::readBody(InputPacket& in) {
    FruitTableBean& table = fruitTable();
    readTableHeader(in, table) >> table.startCell >> table.awardType >> table.lightCount;

    table.lightCells.fill(FruitTableBean::kNoCell);
    // Reads as many bytes as announced, even those it does not keep, because the prize follows
    // directly. A cell out of range leaves `kNoCell` in its place.
    for (int i = 0; i < table.lightCount; ++i) {
        const uint8_t cell = in.ReadByte();
        if (i < FruitTableBean::kMostLitCells && cell < FruitTableBean::kCells) table.lightCells[i] = cell;
    }

    int64_t prize = 0;
    int64_t stakes = 0;
    in >> prize >> stakes >> me().coins >> skip<int32_t> >> table.resultMsg >> table.secondFigure >>
        skip<int32_t> >> skip<int32_t>;
    // The net result: a prize of 500 on stakes of 200 gives 300, and a prize of 0 gives -200.
    table.winMoney = saturatingSub(prize, stakes);
}

void FruitXuYaPacket::readBody(InputPacket& in) {
    FruitTableBean& table = fruitTable();
    readTableHeader(in, table) >> skip<int32_t> >> me().coins >> table.myBets >> table.allBets;
}

}  // namespace niu
