#pragma once

#include <algorithm>
#include <vector>

#include "app/userdata.h"
#include "net/codec/packet.h"

// The pieces that many message bodies share, on every connection.
namespace niu {

/// Opens the body of a table message: the player whom it concerns and their table. Each message says by
/// which rule it reaches the player's own record.
struct StatusBlock {
    int uid = 0;
    int16_t playerStatus = 0;
    int tableId = 0;
    int16_t tableStatus = 0;

    bool isMine() const;

    /// Both statuses, if the block is about the player.
    void applyByUserId() const;
    /// The player status if the block is about the player, and the table status if it is about their table.
    void applySplit() const;
    /// Both statuses and the table id, whomever the block is about.
    void applyAll() const;
};
InputPacket& operator>>(InputPacket& in, StatusBlock& status);

/// Writes the own user id and table id, which open a table request.
OutputPacket& writeTablePrefix(OutputPacket& out);
/// The same, and then the own `seatNo`.
OutputPacket& writeSeatPrefix(OutputPacket& out);

/// Reads a count of the width of `Count` and then that many entries, but none beyond the end of the frame.
template <class Count, class Entry, class ReadEntry>
InputPacket& readList(InputPacket& in, std::vector<Entry>& list, ReadEntry readEntry) {
    Count count = 0;
    in >> count;
    for (int left = std::min<int>(count, in.remaining()); left > 0 && in.remaining() > 0; --left) {
        readEntry(in, list.emplace_back());
    }
    return in;
}

template <class Count, class Entry>
InputPacket& readList(InputPacket& in, std::vector<Entry>& list) {
    return readList<Count>(in, list, [](InputPacket& from, Entry& entry) { from >> entry; });
}

/// "sid", "cid" and "pid": how the player signed in, and through which channel. Every login carries them.
Json::Value channelJson();
/// The body of a login, on any connection.
void writeLogin(OutputPacket& out, const Json::Value& channel);
/// The own profile, as the other players at a card table get it.
std::string ownProfileJson();
/// Fills the profile fields of a record from its `profileJson`, unless that is malformed.
void parseProfile(userdata& player);

/// Reads the list of players that comes with a seat at a five-seat table.
InputPacket& readSeatedPlayers(InputPacket& in, std::vector<userdata>& players);

/// Gets past the three values that follow a board task's progress, whose meaning the client does not know.
InputPacket& skipBoardExtras(InputPacket& in);

}  // namespace niu
