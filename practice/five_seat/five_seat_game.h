#pragma once

#include "practice/five_seat/table.h"

namespace practice::five_seat {

/// The five-seat game: the tables of the three matched rooms, and the private rooms.
class FiveSeatGame : public Game {
public:
    explicit FiveSeatGame(World& world);

    std::optional<Seat> seatOf(int uid) const override;
    int playersIn(int roomId) const override;
    Stake stakeOf(int uid) const override { return tableOf(uid)->isPlaying(uid) ? Stake::Bet : Stake::None; }
    Match match(const Account& account, int roomId) override;
    void sit(Peer& peer, const Account& account, Seat wanted) override;
    void onCommand(Peer& peer, InputPacket& in) override { tableOf(peer.uid)->onCommand(peer.uid, in); }
    void onDropped(int uid) override { tableOf(uid)->onDropped(uid); }
    void onReturned(int uid) override { tableOf(uid)->onReturned(uid); }

private:
    Table* tableOf(int uid) const;
    Table* findTable(int id, int roomId) const;
    Table& openTable(int roomId);
    void closeEmptyTables();
    void addVerbs();

    // Private rooms.
    void openHouseRooms();
    std::optional<Account> admit(Peer& peer, int command);
    void createRoom(Peer& peer, InputPacket& in);
    void listRooms(Peer& peer);
    void enterRoom(Peer& peer, InputPacket& in);
    void findRoom(Peer& peer, InputPacket& in);

    World& world_;
    House house_;
    std::map<int, std::unique_ptr<Table>> tables_;
    /// By table id: a new table waits a while for the player whom it was opened for.
    std::map<int, Timer> reservations_;
    std::map<int, int> lastTable_;
    std::set<int> houseRooms_;
    int nextTableId_ = 1001;
    Timer sweep_;
};

}  // namespace practice::five_seat
