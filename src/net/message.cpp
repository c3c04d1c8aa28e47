/*
 * Turns a message's fields into a finished frame and reads replies back. The body must be written
 * before EncryptBuffer, which computes the length and checksum from what is there by then.
 */
#include "net/message.h"

#include "app/myinfo.h"
#include "net/connection.h"

namespace niu {

void Message::send() {
    const OutputPacket packet = frame();
    const bool isRequest = packet.bytes().size() > PacketBase::kHeaderSize;
    if (isRequest && packet.intact()) connection().sendPacket(packet);
}

OutputPacket Message::frame() const {
    OutputPacket packet(cmd, me().uid);
    writeBody(packet);
    packet.EncryptBuffer();
    return packet;
}

void Message::parseData(InputPacket& in) {
    readHead(in);
    if (!failed()) readBody(in);
}

void Message::readHead(InputPacket& in) {
    result = in.ReadShort();
    text = in.ReadString();
}

}  // namespace niu
