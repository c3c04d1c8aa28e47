/*
 * Fills requests from the own player record and reads replies either back into it or into the
 * message. The values are packed without names, so their order and widths here must match the
 * server's. Whoever needs the new table after a login or a match finds it in me(), not in the
 * message.
 */
#include "net/messages/lobby_messages.h"

#include "app/myinfo.h"
#include "net/messages/blocks.h"

namespace niu {
namespace {

void readOwnTable(InputPacket& in) {
    in >> skip<int32_t> >> me().tableId;
    // ReadShort takes 16 bits whatever the type of roomId is.
    me().roomId = in.ReadShort();
}

}  // namespace

void loginlobbyMsg::writeBody(OutputPacket& out) const {
    writeLogin(out, channelJson());
}

void loginlobbyMsg::readBody(InputPacket& in) {
    // With another result the own ids stay as they were.
    if (result == kStillSeated) readOwnTable(in);
}

void matchMsg::writeBody(OutputPacket& out) const {
    out << me().uid << int16_t(me().roomId) << me().coins;
}

void matchMsg::readBody(InputPacket& in) {
    readOwnTable(in);
}

void fastMatchMsg::writeBody(OutputPacket& out) const {
    out << me().uid << me().coins;
}

void fastMatchMsg::readBody(InputPacket& in) {
    readOwnTable(in);
}

void getOnLineNumMsg::writeBody(OutputPacket& out) const {
    out << me().uid;
}

void getOnLineNumMsg::readBody(InputPacket& in) {
    in >> skip<int32_t>;
    readList<int16_t>(in, roomNums,
                      [](InputPacket& from, roomNum& room) { from >> room.roomid >> room.num; });
}

void exchangeTableMsg::writeBody(OutputPacket& out) const {
    writeTablePrefix(out) << int16_t(me().roomId) << me().coins;
}

void sendSpeakerMsg::writeBody(OutputPacket& out) const {
    out << me().uid << kPlayerLine << content;
}

void heartBeatMsg::writeBody(OutputPacket& out) const {
    writeTablePrefix(out);
}

}  // namespace niu
