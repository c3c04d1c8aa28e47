/*
 * Writes and reads the messages that both mini-games use. Replies update the player's own data in
 * `me()` and the table state that `tableOf` picks by game id. Since the id decides where later
 * fields go, `me().miniGame` must be right before a table reply is read.
 */
#include "minigames/messages/fun_messages.h"

#include "minigames/fruit_table_bean.h"
#include "minigames/horse_table_bean.h"

namespace niu {
namespace {

Json::Value channelAndGame() {
    Json::Value channel = channelJson();
    channel["gameid"] = kGameId;
    return channel;
}

/// Null for a game that keeps no table state here.
FunTableBean* tableOf(int miniGame) {
    if (miniGame == kFruitSlot) return &fruitTable();
    if (miniGame == kHorseRace) return &horseTable();
    return nullptr;
}

}  // namespace

void FunLoginPacket::writeBody(OutputPacket& out) const {
    writeLogin(out, channelAndGame());
}

void FunLoginPacket::readBody(InputPacket& in) {
    in >> skip<int32_t>;
    // The table and the game are read only for a player still inside. `tableOf` depends on the
    // `miniGame` read just before it.
    if (result != kStillInside) return;
    in >> me().tableId >> me().miniGame;
    if (FunTableBean* table = tableOf(me().miniGame)) table->isResume = true;
}

void FunMatchPacket::readBody(InputPacket& in) {
    in >> skip<int32_t> >> me().tableId;
    me().roomId = in.ReadShort();
}

void FunOnlineNumPacket::readBody(InputPacket& in) {
    in >> skip<int32_t>;
    // Stops at the announced count or at the end of the data, whichever comes first. A count of 3
    // with 12 bytes left gives two entries of six bytes each.
    for (int left = in.ReadShort(); left > 0 && in.remaining() > 0; --left) {
        FunTableBean* table = tableOf(in.ReadShort());
        const int players = in.ReadInt();
        // The count has been read by now even for an unknown game, so the next entry starts in the
        // right place.
        if (table) table->onlineNum = players;
    }
}

void FunClientSpeakerPacket::parseData(InputPacket& in) {
    readHead(in);
    // This push has no result head, so what `readHead` stored as result and text is really the
    // speaker's type and line.
    speakerType = static_cast<int16_t>(result);
    speakerText = text;
}

void FunLoginServerPacket::writeBody(OutputPacket& out) const {
    out << me().uid << me().nickname << me().tableId << me().coins << json::write(channelAndGame());
}

void FunLoginServerPacket::readBody(InputPacket& in) {
    // The reply does not depend on the game, so it is read into the fruit table and the shared
    // parts are copied on. Status and time reach the horse table; the start cell and bets stay
    // with the fruit slot.
    FruitTableBean& fruit = fruitTable();
    in >> skip<int32_t> >> me().playerStatus >> fruit.tableId >> fruit.tableStatus >> skip<int16_t> >>
        skip<int32_t> >> me().seatNo >> me().coins >> fruit.leftTime >> fruit.startCell >> fruit.allBets;
    me().tableId = fruit.tableId;
    horseTable().tableStatus = fruit.tableStatus;
    horseTable().leftTime = fruit.leftTime;
}

void FunGetTableInfPacket::readBody(InputPacket& in) {
    StatusBlock status;
    uint8_t seconds = 0;
    uint8_t startCell = 0;
    in >> status >> skip<int16_t> >> me().seatNo >> me().coins >> skip<std::string> >> seconds >> startCell;

    if (FunTableBean* table = tableOf(me().miniGame)) {
        table->tableStatus = status.tableStatus;
        table->leftTime = seconds;
    }
    // The bets come last and each game has its own arrays, so the game decides how many bytes are
    // read here.
    if (me().miniGame == kFruitSlot) {
        fruitTable().startCell = startCell;
        in >> fruitTable().myBets >> fruitTable().allBets;
    } else if (me().miniGame == kHorseRace) {
        in >> horseTable().myBets >> horseTable().allBets;
    }
}

void FunServerKickPacket::parseData(InputPacket& in) {
    readHead(in);
    in >> skip<StatusBlock> >> kickedUid;
}

InputPacket& readTableHeader(InputPacket& in, FunTableBean& table) {
    return in >> skip<int32_t> >> skip<int16_t> >> table.tableId >> table.tableStatus;
}

void readTableStatus(InputPacket& in, FunTableBean& table) {
    // The seconds arrive as a short and are kept as a byte, so only 0 to 255 come through
    // unchanged.
    table.leftTime = static_cast<uint8_t>(readTableHeader(in, table).ReadShort());
}

}  // namespace niu
