#pragma once

#include <vector>

#include "net/socket_manager.h"

namespace niu {

/// The result of a login or match when the player still sits at a table.
inline constexpr int kStillSeated = 1;
/// The type of a loudspeaker line that a player sent.
inline constexpr int16_t kPlayerLine = 2;

/// Logs in to the lobby server. With `kStillSeated` the reply sets the own `tableId` and `roomId`.
struct loginlobbyMsg : LobbyMessage<1> {
    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

/// Asks for a table in the own `roomId`. The reply sets the own `tableId` and `roomId`.
struct matchMsg : LobbyMessage<3> {
    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

/// Asks for a table that suits the player's coins. The reply sets the own `tableId` and `roomId`.
struct fastMatchMsg : LobbyMessage<4> {
    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

struct roomNum {
    int16_t roomid = 0;
    int num = 0;  ///< Players online.
};

/// Asks how many players each room has.
struct getOnLineNumMsg : LobbyMessage<5> {
    std::vector<roomNum> roomNums;

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

/// Asks for another table of the same room. The receiver stores the new ids.
struct exchangeTableMsg : LobbyMessage<6> {
    int uid = 0;
    int tableId = 0;
    int16_t roomId = 0;

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override { in >> uid >> tableId >> roomId; }
};

/// Push, without a result head: the account logged in elsewhere.
struct kickoutMsg : LobbyMessage<48> {
    int uid = 0;

    void parseData(InputPacket& in) override { in >> uid; }
};

/// Push, without a result head: a loudspeaker line.
struct PushSpeakerMsg : LobbyMessage<113> {
    int16_t type = 0;
    std::string content;

    void parseData(InputPacket& in) override { in >> type >> content; }
};

/// Puts `content` on the loudspeaker.
struct sendSpeakerMsg : LobbyMessage<114> {
    std::string content;
    int16_t queuePosition = 0;  ///< Lines that wait before this one.

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override { in >> queuePosition; }
};

/// Push, on any connection: a purchase was delivered. It goes to `Connection::onDelivery`.
struct needUpdateInfoMsg : LobbyMessage<144> {
    int value = 0;
    std::string orderNo;

    void readBody(InputPacket& in) override { in >> value >> orderNo; }
};

/// Push: something waits for a player.
struct hasNewsMsg : LobbyMessage<145> {
    static constexpr int kFeedbackAnswer = 10;

    int uid = 0;
    int16_t kind = 0;

    void readBody(InputPacket& in) override { in >> uid >> kind; }
};

struct heartBeatMsg : LobbyMessage<257> {
    void writeBody(OutputPacket& out) const override;
};

/// Push: the server could not handle a request.
struct serverErrorMsg : LobbyMessage<769> {
    int code = 0;

    void readBody(InputPacket& in) override { in >> code; }
};

}  // namespace niu
