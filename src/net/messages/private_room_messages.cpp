/*
 * Packs the requests about private rooms and unpacks the replies. Creating a room stores the new
 * table id in the own record, and entering sends the id found there, so it must be set before an
 * enter request is written. The list and the search share one reader for a room, which keeps their
 * layouts the same.
 */
#include "net/messages/private_room_messages.h"

#include "app/myinfo.h"

namespace niu {
namespace {

constexpr int16_t kSeats = 5;

void readRoom(InputPacket& in, privateRoom& room) {
    in >> room.roomNumber >> room.playerCount >> room.maxPlayers >> room.hasPassword >> room.roomName;
}

}  // namespace

void createPrivateRoomMsg::writeBody(OutputPacket& out) const {
    // The number before the password is 1 for a password such as "12" and 0 for an empty one; the
    // string follows in both cases.
    out << me().uid << int16_t{kPrivateRoomId} << kSeats << roomName << int16_t(!password.empty()) << password
        << me().coins;
}

void createPrivateRoomMsg::readBody(InputPacket& in) {
    // A reply about another user must not change the own table and room.
    if (in.ReadInt() != me().uid) return;
    me().tableId = in.ReadInt();
    me().roomId = in.ReadShort();
}

void getRoomListMsg::writeBody(OutputPacket& out) const {
    out << me().uid << int16_t{kPrivateRoomId};
}

void getRoomListMsg::readBody(InputPacket& in) {
    in >> skip<int32_t>;
    readList<int16_t>(in, rooms, readRoom);
}

void enterPrivateRoomMsg::writeBody(OutputPacket& out) const {
    out << me().uid << me().nickname << me().tableId << me().coins << int16_t{kPrivateRoomId} << password
        << ownProfileJson();
}

void enterPrivateRoomMsg::readBody(InputPacket& in) {
    StatusBlock status;
    in >> status >> uid >> skip<int16_t>;
    me().tableId = status.tableId;
    status.applySplit();
    seat = in.ReadByte();
    readSeatedPlayers(in, players);
    // Coupons and the board task, which a private room does not have.
    in >> skip<uint8_t> >> skip<int32_t> >> skip<uint8_t> >> skip<uint8_t>;
    skipBoardExtras(in) >> baseStake;
}

void searchPrivateRoomMsg::writeBody(OutputPacket& out) const {
    out << me().uid << int16_t{kPrivateRoomId} << roomNumber;
}

void searchPrivateRoomMsg::readBody(InputPacket& in) {
    in >> skip<int32_t>;
    readRoom(in, room);
}

}  // namespace niu
