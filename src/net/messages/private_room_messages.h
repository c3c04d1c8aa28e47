#pragma once

#include "net/messages/blocks.h"
#include "net/socket_manager.h"

namespace niu {

/// One private room of the five-seat game. Its number is also its table id.
struct privateRoom {
    int roomNumber = 0;
    int16_t playerCount = 0;
    int16_t maxPlayers = 0;
    int16_t hasPassword = 0;
    std::string roomName;

    bool isLocked() const { return hasPassword == 1; }
};

/// Opens a room. A reply for the player sets the own `tableId` and `roomId`.
struct createPrivateRoomMsg : LobbyMessage<17> {
    std::string roomName;
    std::string password;  ///< Empty for an open room.

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

struct getRoomListMsg : LobbyMessage<18> {
    std::vector<privateRoom> rooms;

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

/// Takes a seat in the room whose number is the own `tableId`.
struct enterPrivateRoomMsg : LobbyMessage<19> {
    std::string password;

    int uid = 0;
    int16_t seat = 0;
    std::vector<userdata> players;
    int baseStake = 0;

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

/// Looks a room up by `roomNumber`.
struct searchPrivateRoomMsg : LobbyMessage<20> {
    int roomNumber = 0;
    privateRoom room;

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

}  // namespace niu
