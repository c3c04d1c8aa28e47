#pragma once

#include <map>

#include "practice/core/rules.h"
#include "practice/hall/game.h"

namespace practice {

class World;

/// What all games share on the three framed ports: who is logged in, who sits where, and which game a
/// command is for.
class Hall {
public:
    struct Place {
        Game* game;
        Seat seat;
        bool miniGame;
    };

    explicit Hall(World& world);

    void addRoom(int roomId, Game& game) { rooms_[roomId] = &game; }
    /// Both mini-game ports serve it, since a returning player's client stays on the port it asked first.
    void addMiniGame(MiniGameKind kind, Game& game) { miniGames_[kind] = &game; }

    std::optional<Place> placeOf(int uid) const;
    Stake stakeOf(int uid) const;
    bool isOnline(int uid) const { return peers_.contains(uid); }

    void push(int uid, const OutputPacket& packet) const;
    void pushToAll(const OutputPacket& packet) const;
    /// Tells the player's connection that the account is used elsewhere, and logs it out.
    void kick(int uid);

private:
    void login(Peer& peer, InputPacket& in);
    void logOut(Peer& peer);
    void match(Peer& peer, int command, int roomId);
    void quickMatch(Peer& peer);
    void changeTable(Peer& peer);
    void sit(Peer& peer, InputPacket& in);
    void routeToTable(Peer& peer, InputPacket& in);
    void sendOnlineCounts(Peer& peer);

    bool onMiniGamePort(const Peer& peer) const;
    Game* gameFor(const Peer& peer, int roomId) const;

    World& world_;
    std::map<int, Game*> rooms_;
    std::map<int, Game*> miniGames_;
    std::map<int, Peer*> peers_;
};

}  // namespace practice
