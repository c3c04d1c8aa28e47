/*
 * Translates between the bytes of the dragon-tiger connection and the fields of its messages, and
 * creates a message from its command id. Fields carry no names on the wire, so the order of the
 * reads and writes and the width of each type are the format itself, skipped fields included.
 * Several readers also write into the shared `me()` record while they parse, so the own table,
 * seat, coins or statuses have changed by the time the message has been read.
 */
#include "dragontiger/net/dt_messages.h"

#include "app/myinfo.h"
#include "net/messages/lobby_messages.h"

namespace niu {
namespace {

// The types of these two constants fix how many bytes `DTChatPacket::writeBody` sends, so changing
// one shifts the line that follows them.
constexpr int32_t kToEverybody = 0;
constexpr uint8_t kTypedLine = 1;

void readOwnTable(InputPacket& in) {
    in >> me().tableId;
    // Read as a short whatever the field's own type; `DTLoginServerPacket::writeBody` casts it
    // back to the same width.
    me().dtTableId = in.ReadShort();
}

std::string seatProfileJson() {
    Json::Value profile = channelJson();
    profile["uid"] = me().uid;
    profile["sex"] = me().sex;
    profile["vip"] = me().vip;
    profile["picUrl"] = me().picUrl;
    profile["gemticket"] = me().couponTotal();
    profile["win"] = me().wins;
    // Derived, so whatever is not a win counts as lost: 10 games with 4 wins give 6.
    profile["loseTimes"] = saturatingSub(me().games, me().wins);
    profile["sum"] = me().games;
    profile["gameid"] = kGameId;
    return json::write(profile);
}

}  // namespace

// A message type has to stand in this list to be created from its id; declaring it in the header
// is not enough.
Ref<Message> createDTMessage(int id) {
    return createFromTable<DTLoginPacket, DTMatchPacket, DTGetOnlineNumPacket, DTKickPacket,
                           DTServerSpeakPacket, DTHeartBeatPacket, DTLoginServerPacket, DTOfflinePacket,
                           DTTableStatusPacket, DTPlayerBetPacket, DTKickoutBankerPacket, DTChangeBankPacket,
                           DTReqBeBankerPacket, DTCancelBeBankerPacket, DTUserBetPacket,
                           DTGetBankerListPacket, DTGetLuShuPacket, DTGameOverPacket, DTGetPlayerPacket,
                           DTPushNewMoneyPacket, DTChatPacket, DTLeavePacket, DTGetTableInfoPacket,
                           DTServerKickPacket, DTServerErrorPacket>(id);
}

void DTLoginPacket::writeBody(OutputPacket& out) const {
    writeLogin(out, channelJson());
}

void DTLoginPacket::parseData(InputPacket& in) {
    readHead(in);
    in >> skip<int32_t>;
    // With any other result the own table ids keep their values.
    if (result == kStillSeated) readOwnTable(in);
}

void DTMatchPacket::writeBody(OutputPacket& out) const {
    out << me().uid << int16_t{kDragonTiger};
}

void DTMatchPacket::parseData(InputPacket& in) {
    readHead(in);
    readOwnTable(in >> skip<int32_t>);
}

void DTGetOnlineNumPacket::writeBody(OutputPacket& out) const {
    out << me().uid;
}

void DTGetOnlineNumPacket::readBody(InputPacket& in) {
    std::vector<roomNum> games;
    readList<int16_t>(in >> skip<int32_t>, games,
                      [](InputPacket& from, roomNum& game) { from >> game.roomid >> game.num; });
    // A game that the list repeats keeps its last count: rows (4, 10) and (4, 12) leave 12.
    for (const roomNum& game : games) onlineCounts[game.roomid] = game.num;
}

void DTHeartBeatPacket::writeBody(OutputPacket& out) const {
    out << me().uid << int32_t{me().seatNo};
}

void DTLoginServerPacket::writeBody(OutputPacket& out) const {
    out << me().uid << me().nickname << me().tableId << me().coins << int16_t(me().dtTableId)
        << seatProfileJson();
}

void DTLoginServerPacket::readBody(InputPacket& in) {
    // Locals, because the record may be another player's, whose seat and coins must not land in
    // `me()`.
    int16_t seat = 0;
    int64_t coins = 0;
    // The rest of the seated player's record is of no use here.
    in >> status >> uid >> skip<int16_t> >> seat >> coins;
    // Stands before the uid check, so the statuses are taken over even when somebody else sat
    // down.
    status.applyAll();
    if (uid != me().uid) return;
    me().seatNo = seat;
    me().coins = coins;
}

void DTGetTableInfoPacket::readBody(InputPacket& in) {
    in >> status >> seconds >> skip<int16_t> >> me().seatNo >> me().coins >> myBets >> areaTotals;
    status.applyAll();
    // The nickname comes before the coins here, the reverse of `DTChangeBankPacket`; the wrong
    // order would read text as a number and misplace everything after it.
    readBanker(in, banker, BankerOrder::NicknameFirst);
    queued = in.ReadByte() == 1;
    in >> minBankerCoins >> minBetCoins >> skip<int64_t> >> figures;
}

void DTServerKickPacket::parseData(InputPacket& in) {
    readHead(in);
    in >> status >> uid;
}

void DTTableStatusPacket::readBody(InputPacket& in) {
    in >> status >> seconds;
    // Copies this one status instead of calling `applyAll`, so the rest of the block stays in the
    // message.
    me().tableStatus = status.tableStatus;
}

void DTPlayerBetPacket::readBody(InputPacket& in) {
    readList<int16_t>(in >> status >> areaTotals, bets) >> figures;
}

// The wire order is not that of the fields in the struct: area and amount come early, the touch
// point last.
void DTUserBetPacket::readBody(InputPacket& in) {
    in >> status >> skip<int32_t> >> area >> amount >> myBets >> myCoins >> areaTotals >> figures >> x >> y;
}

void DTGameOverPacket::readBody(InputPacket& in) {
    // What follows the coins is not shown.
    in >> status >> dragonCard >> tigerCard >> winner >> myWin >> skip<int64_t> >> myCoins;
}

void DTChangeBankPacket::readBody(InputPacket& in) {
    readBanker(in >> status >> skip<int32_t> >> skip<int16_t>, banker, BankerOrder::CoinsFirst);
    me().tableStatus = status.tableStatus;
}

void DTReqBeBankerPacket::parseData(InputPacket& in) {
    readHead(in);
    // A failure carries no status block. Reading one regardless would use up the uid and the coin
    // numbers that follow.
    if (!failed()) in >> status;
    in >> uid >> coinsNeeded >> coins;
}

void DTChatPacket::writeBody(OutputPacket& out) const {
    writeTablePrefix(out) << kToEverybody << kTypedLine << line;
}

void DTChatPacket::readBody(InputPacket& in) {
    in >> status >> skip<int32_t> >> skip<int32_t> >> skip<uint8_t> >> line >> skip<int64_t>;
}

}  // namespace niu
