#pragma once

#include <optional>
#include <string>

#include "practice/core/port.h"
#include "practice/ledger/account.h"

namespace practice {

struct Seat {
    int tableId = 0;
    int roomId = 0;  ///< For a mini-game, its kind.
};

/// The table found for a player, or the text that refuses the match.
struct Match {
    int tableId = 0;
    std::string refusal = {};
    int refusalCode = kRefused;
};

/// What a seated player has in play. Meanwhile the safe is locked, and there is no relief and no VIP for
/// coins.
enum class Stake { None, Bet, Bank };

/// What the hall asks of a game. A player sits in at most one game at a time; the hall sees to that.
class Game {
public:
    virtual ~Game() = default;

    /// Where the player sits, connected or not.
    virtual std::optional<Seat> seatOf(int uid) const = 0;
    /// Everybody at the room's tables, computer players included.
    virtual int playersIn(int roomId) const = 0;

    /// Asked only about a seated player.
    virtual Stake stakeOf(int /*uid*/) const { return Stake::None; }

    /// Finds a table for a player who sits nowhere. The seat request follows.
    virtual Match match(const Account& account, int roomId) = 0;
    /// Takes a seated player off `from` and finds another table.
    virtual Match changeTable(const Account& /*account*/, Seat /*from*/) { return {0, "该场次不能换桌"}; }
    /// Answers the seat request. A player who sits already asks for that seat; any other table id is
    /// the client's word and may name no table.
    virtual void sit(Peer& peer, const Account& account, Seat wanted) = 0;

    /// Any later command of a seated player. `in` stands behind the user id, at the table id.
    virtual void onCommand(Peer& peer, InputPacket& in) = 0;

    /// A seated player's connection is gone. Free the seat as soon as nothing is at stake, since the
    /// next login leads back to it.
    virtual void onDropped(int uid) = 0;
    /// A player who still sits has logged in again.
    virtual void onReturned(int /*uid*/) {}
    /// A player who sits nowhere has logged in to the lobby server, perhaps from a table that is still on
    /// screen.
    virtual void onReturnedUnseated(int /*uid*/) {}
};

}  // namespace practice
