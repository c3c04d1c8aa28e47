/*
 * Reads and writes the runs of fields that several message bodies share, and moves values between
 * them and the player's own record. Field order and widths are the wire format, so a reordered or
 * retyped field shifts what is read after it. ownProfileJson and parseProfile are counterparts and
 * must agree on their JSON keys.
 */
#include "net/messages/blocks.h"

#include "app/local_info.h"
#include "app/myinfo.h"

namespace niu {

bool StatusBlock::isMine() const {
    return uid == me().uid;
}

void StatusBlock::applyByUserId() const {
    if (!isMine()) return;
    me().playerStatus = playerStatus;
    me().tableStatus = tableStatus;
}

// Each status has its own test: a block about another player at the same table changes only
// tableStatus.
void StatusBlock::applySplit() const {
    if (isMine()) me().playerStatus = playerStatus;
    if (tableId == me().tableId) me().tableStatus = tableStatus;
}

void StatusBlock::applyAll() const {
    me().playerStatus = playerStatus;
    me().tableId = tableId;
    me().tableStatus = tableStatus;
}

// Takes 12 bytes: 4 for uid, 2 for playerStatus, 4 for tableId and 2 for tableStatus.
InputPacket& operator>>(InputPacket& in, StatusBlock& status) {
    return in >> status.uid >> status.playerStatus >> status.tableId >> status.tableStatus;
}

OutputPacket& writeTablePrefix(OutputPacket& out) {
    return out << me().uid << me().tableId;
}

OutputPacket& writeSeatPrefix(OutputPacket& out) {
    return writeTablePrefix(out) << me().seatNo;
}

Json::Value channelJson() {
    return json::object({{"sid", me().sid}, {"cid", localInfo::getCid()}, {"pid", localInfo::getPid()}});
}

void writeLogin(OutputPacket& out, const Json::Value& channel) {
    out << me().uid << me().nickname << me().coins << json::write(channel) << me().mtkey;
}

std::string ownProfileJson() {
    Json::Value profile = channelJson();
    profile["uid"] = me().uid;
    profile["sex"] = me().sex;
    profile["vip"] = me().vip;
    profile["picUrl"] = me().picUrl;
    profile["sum"] = me().games;
    profile["win"] = me().wins;
    profile["gemticket"] = me().coupons;
    profile["tips"] = me().tips;
    return json::write(profile);
}

void parseProfile(userdata& player) {
    const auto profile = json::parseObject(player.profileJson);
    if (!profile) return;
    player.picUrl = json::getString(*profile, "picUrl");
    player.sex = static_cast<int8_t>(json::getInt(*profile, "sex"));
    player.vip = json::getInt(*profile, "vip");
    player.games = json::getInt(*profile, "sum");
    player.wins = json::getInt(*profile, "win");
    player.coupons = json::getInt(*profile, "gemticket");
    player.tips = json::getInt(*profile, "tips");
    // Goes to shownId, so the uid that was read from the frame itself stays as it is.
    player.shownId = json::getInt(*profile, "uid");
}

InputPacket& readSeatedPlayers(InputPacket& in, std::vector<userdata>& players) {
    return readList<uint8_t>(in, players, [](InputPacket& from, userdata& player) {
        from >> player.uid >> player.nickname >> player.playerStatus >> player.seat >> player.coins >>
            player.profileJson;
        // Has to follow the reads, since profileJson is the last field of an entry.
        parseProfile(player);
    });
}

InputPacket& skipBoardExtras(InputPacket& in) {
    // Passes 9 bytes, 1 + 4 + 4, to leave the reader at the next field.
    return in >> skip<uint8_t> >> skip<int32_t> >> skip<int32_t>;
}

}  // namespace niu
