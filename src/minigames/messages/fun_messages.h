#pragma once

#include "app/myinfo.h"
#include "minigames/fun_socket_manager.h"
#include "minigames/fun_table_bean.h"
#include "net/messages/blocks.h"

// The messages that the fruit slot and the horse race share.
namespace niu {

/// Logs in to the mini-game server. With `kStillInside` the reply sets the own `tableId` and `miniGame`, and
/// that game's `isResume`.
struct FunLoginPacket : FunMessage<1> {
    static constexpr int kStillInside = 1;
    static constexpr int kInOtherGame = -101;  ///< And every result below it.

    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

/// Asks for a table of the own `miniGame`. The reply sets the own `tableId` and `roomId`.
struct FunMatchPacket : FunMessage<3> {
    void writeBody(OutputPacket& out) const override { out << me().uid << me().miniGame << me().coins; }
    void readBody(InputPacket& in) override;
};

/// Asks how many play each game. The reply sets the `onlineNum` of both table states.
struct FunOnlineNumPacket : FunMessage<5> {
    void writeBody(OutputPacket& out) const override { out << me().uid; }
    void readBody(InputPacket& in) override;
};

/// Push, of which nothing is read: the account logged in elsewhere.
struct FunKickPacket : FunMessage<48> {
    void parseData(InputPacket&) override {}
};

/// Push, without a result head: a loudspeaker line.
struct FunClientSpeakerPacket : FunMessage<113> {
    int16_t speakerType = 0;
    std::string speakerText;

    void parseData(InputPacket& in) override;
};

struct FunHeartBeatPacket : FunMessage<257> {
    void writeBody(OutputPacket& out) const override { out << me().uid << int32_t{me().seatNo}; }
};

/// Sits down at the matched table. The reply is the same in both games and writes both table states.
struct FunLoginServerPacket : FunMessage<512> {
    void writeBody(OutputPacket& out) const override;
    void readBody(InputPacket& in) override;
};

/// Leaves the table. The scenes just close the connection instead.
struct FunLeaveGame : FunMessage<592> {
    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out); }
    void readBody(InputPacket& in) override { in >> skip<StatusBlock>; }
};

/// Asks for the state of the table at which the player still sits. The reply writes the own game's state.
struct FunGetTableInfPacket : FunMessage<593> {
    static constexpr int kNoTable = -1;

    void writeBody(OutputPacket& out) const override { writeTablePrefix(out); }
    void readBody(InputPacket& in) override;
};

/// Push: the server took a player off the table.
struct FunServerKickPacket : FunMessage<595> {
    int kickedUid = 0;

    void parseData(InputPacket& in) override;
};

/// Reads the status block and keeps its table id and table status.
InputPacket& readTableHeader(InputPacket& in, FunTableBean& table);

/// Reads a status push: the status block and the seconds that the status lasts.
void readTableStatus(InputPacket& in, FunTableBean& table);

/// Says `chatText` at the table, or brings somebody's line. An own line also sets the player's coins.
template <int Id>
struct FunChatPacket : FunMessage<Id> {
    uint8_t kind = 1;
    std::string chatText;
    std::string senderName;
    int senderId = 0;

    void writeBody(OutputPacket& out) const override { writeSeatPrefix(out) << kind << chatText; }

    void readBody(InputPacket& in) override {
        int64_t senderCoins = 0;
        in >> skip<StatusBlock> >> senderId >> senderName >> kind >> chatText >> senderCoins;
        if (senderId == me().uid) me().coins = senderCoins;
    }
};

}  // namespace niu
