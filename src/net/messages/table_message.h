#pragma once

#include "net/messages/blocks.h"
#include "net/socket_manager.h"

namespace niu {

/// A message of a card table, whose reply or push opens with the status block.
template <int Id>
struct TableMessage : LobbyMessage<Id> {
    StatusBlock status;
};

/// One that the client also sends, opening with the own user id and table id.
template <int Id>
struct TableRequest : TableMessage<Id> {
    void writeBody(OutputPacket& out) const override { writeTablePrefix(out); }
};

}  // namespace niu
