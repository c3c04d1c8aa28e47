/*
 * Stands between the connections and the games: it logs players in, finds them tables and passes
 * their later commands to the game where they sit. Seats are not recorded here; placeOf() asks the
 * games each time, so they alone decide who sits where. The hall's own state is which connection
 * belongs to which user, in peers_ and in the peer's uid, and these two must change together. The
 * lobby port leads to rooms_, other ports to miniGames_. A login normally goes on to a match and
 * then to a seat request.
 */
#include "practice/hall/hall.h"

#include <cmath>
#include <span>

#include "practice/world.h"

namespace practice {
namespace {

constexpr char kElsewhere[] = "您正在其他游戏中，请稍后再试";
constexpr char kClosed[] = "该场次暂未开放";
constexpr char kNotSeated[] = "您已不在牌桌上";

/// How many onlookers a room has on average.
struct Audience {
    int roomId;
    int size;
};
constexpr Audience kLobbyAudiences[] = {{1, 420}, {2, 260}, {3, 90}, {kPrivateRoom, 40}, {kHundredRoom, 310}};
constexpr Audience kMiniGameAudiences[] = {{kFruitGame, 120}, {kHorseGame, 85}, {kDragonTigerGame, 150}};

/// A slow tide with a quick ripple on it, out of step from room to room.
int audienceAt(const Audience& audience, int64_t time) {
    const auto seconds = static_cast<double>(time);
    // The two waves together move the figure by at most 23%, so room 1 stays between 323 and 516.
    // The room id shifts the slow wave's phase.
    const double drift = 0.2 * std::sin(seconds / 600 + audience.roomId) + 0.03 * std::sin(seconds / 7);
    return static_cast<int>(audience.size * (1 + drift));
}

OutputPacket seatReply(int command, int result, int uid, Seat seat) {
    OutputPacket out = reply(command, result);
    // The room goes out as 16 bits, unlike the ints before it, so the cast is part of the packet's
    // layout.
    out << uid << seat.tableId << static_cast<int16_t>(seat.roomId);
    return out;
}

OutputPacket matchReply(int command, int uid, const Match& found, int roomId) {
    // An empty refusal text is what marks a match as found.
    if (!found.refusal.empty()) return reply(command, found.refusalCode, found.refusal);
    return seatReply(command, kOk, uid, {found.tableId, roomId});
}

}  // namespace

// The handlers keep `this`, so the hall must stay alive and in place for as long as the ports can
// call them.
Hall::Hall(World& world) : world_(world) {
    for (Port* port : world.ports()) {
        port->onLogin = [this](Peer& peer, InputPacket& in) { login(peer, in); };
        port->onClosed = [this](Peer& peer) { logOut(peer); };
        port->onOtherCommand = [this](Peer& peer, InputPacket& in) { routeToTable(peer, in); };
        port->on(kMatch, [this](Peer& peer, InputPacket& in) { match(peer, kMatch, in.ReadShort()); });
        port->on(kSit, [this](Peer& peer, InputPacket& in) { sit(peer, in); });
        port->on(kOnlineCounts, [this](Peer& peer, InputPacket&) { sendOnlineCounts(peer); });
        port->on(kHeartbeat, [](Peer& peer, InputPacket&) { peer.send(reply(kHeartbeat)); });
    }
    world.lobbyPort.on(kQuickMatch, [this](Peer& peer, InputPacket&) { quickMatch(peer); });
    world.lobbyPort.on(kChangeTable, [this](Peer& peer, InputPacket&) { changeTable(peer); });
}

std::optional<Hall::Place> Hall::placeOf(int uid) const {
    for (const auto& [id, game] : rooms_)
        if (const auto seat = game->seatOf(uid)) return Place{game, *seat, false};
    // A mini-game's seat gets its kind as room id, the key under which gameFor() finds the game
    // again.
    for (const auto& [kind, game] : miniGames_)
        if (const auto seat = game->seatOf(uid)) return Place{game, {seat->tableId, kind}, true};
    return std::nullopt;
}

Stake Hall::stakeOf(int uid) const {
    const auto place = placeOf(uid);
    return place ? place->game->stakeOf(uid) : Stake::None;
}

// A packet for a user without a connection is dropped.
void Hall::push(int uid, const OutputPacket& packet) const {
    if (const auto peer = peers_.find(uid); peer != peers_.end()) peer->second->send(packet);
}

void Hall::pushToAll(const OutputPacket& packet) const {
    for (const auto& [uid, peer] : peers_) peer->send(packet);
}

void Hall::kick(int uid) {
    // Without this test, peers_[uid] below would add an empty entry for a user who is offline.
    if (!isOnline(uid)) return;
    // The connection stays open: a client that loses it logs in again and would kick its successor.
    push(uid, OutputPacket(kKickOut) << uid);
    // Comes after the push, which still needs the entry in peers_.
    logOut(*peers_[uid]);
}

void Hall::login(Peer& peer, InputPacket& in) {
    int uid = 0;
    std::string key;
    in >> uid >> skip<std::string> >> skip<int64_t> >> skip<std::string> >> key;
    if (!world_.api.checkKey(uid, key)) return peer.send(refusal(kLogin, "登录已过期，请重新登录"));

    // Frees the connection from its former user and the user from a former connection. This comes
    // before placeOf(), as onDropped() may give up a seat. A repeated login on the same connection
    // skips it and drops nothing.
    if (peer.uid != uid) {
        logOut(peer);
        kick(uid);
    }
    const auto place = placeOf(uid);
    // A player seated on the other kind of port is turned away here or two lines down, before the
    // uid is bound to this connection.
    if (place && place->miniGame && !onMiniGamePort(peer))
        return peer.send(reply(kLogin, kInsideMiniGame, "您正在小游戏中"));
    if (place && !place->miniGame && onMiniGamePort(peer)) return peer.send(refusal(kLogin, kElsewhere));

    peer.uid = uid;
    peers_[uid] = &peer;
    if (!place) {
        peer.send(reply(kLogin) << uid);
        if (onMiniGamePort(peer)) return;
        for (const auto& [id, game] : rooms_) game->onReturnedUnseated(uid);
        return;
    }
    // Lets a later change of table fall back on this room though this connection never asked for a
    // match.
    peer.matchedRoom = place->seat.roomId;
    // Sent before the game is told, so that whatever it sends in onReturned() follows the login
    // reply.
    peer.send(seatReply(kLogin, kStillSeated, uid, place->seat));
    place->game->onReturned(uid);
}

void Hall::logOut(Peer& peer) {
    // Clearing the uid makes a second call harmless: a kicked connection that closes later finds
    // no entry for 0, and onDropped() is not called again.
    const int uid = std::exchange(peer.uid, 0);
    if (peers_.erase(uid) == 0) return;
    if (const auto place = placeOf(uid)) place->game->onDropped(uid);
}

// A seated player gets no second table. One in a card room is sent back to that seat whatever room
// was asked for; one in a mini-game gets the seat again for the same kind and a refusal for
// another.
void Hall::match(Peer& peer, int command, int roomId) {
    if (const auto place = placeOf(peer.uid)) {
        if (!place->miniGame) return peer.send(seatReply(command, kStillSeated, peer.uid, place->seat));
        if (place->seat.roomId != roomId) return peer.send(refusal(command, kElsewhere));
        return peer.send(seatReply(command, kOk, peer.uid, place->seat));
    }
    Game* game = gameFor(peer, roomId);
    const auto account = world_.ledger.find(peer.uid);
    if (!game || !account) return peer.send(refusal(command, kClosed));
    if (account->banDays > 0) return peer.send(refusal(command, kBanned));
    // Remembered even if the game then refuses, since sit() and changeTable() read it.
    peer.matchedRoom = roomId;
    peer.send(matchReply(command, peer.uid, game->match(*account, roomId), roomId));
}

void Hall::quickMatch(Peer& peer) {
    const int64_t coins = world_.ledger.coins(peer.uid);
    const auto notOutgrown = [&](const RoomRules& room) {
        return room.mostCoins == 0 || coins <= room.mostCoins;
    };
    // Takes the first room whose limit the balance does not exceed, 0 meaning no limit. The order
    // of kRooms therefore matters, and some room must fit any balance, as the result is used at
    // once.
    match(peer, kQuickMatch, std::find_if(kRooms.begin(), kRooms.end(), notOutgrown)->id);
}

void Hall::changeTable(Peer& peer) {
    const auto place = placeOf(peer.uid);
    const auto account = world_.ledger.find(peer.uid);
    // The five-seat table's client gives its seat up before it asks for another.
    if (!place || !account) return match(peer, kChangeTable, peer.matchedRoom);
    const Match found = place->game->changeTable(*account, place->seat);
    peer.send(matchReply(kChangeTable, peer.uid, found, place->seat.roomId));
}

void Hall::sit(Peer& peer, InputPacket& in) {
    Seat wanted{.roomId = peer.matchedRoom};
    in >> skip<std::string> >> wanted.tableId >> skip<int64_t>;
    // Lobby clients send the room behind the fields read above; on a mini-game port it stays the
    // one matched before.
    if (!onMiniGamePort(peer)) wanted.roomId = in.ReadShort();
    const auto place = placeOf(peer.uid);
    // An existing seat overrides the table and room in the request.
    if (place) wanted = place->seat;

    Game* game = gameFor(peer, wanted.roomId);
    const auto account = world_.ledger.find(peer.uid);
    if (!game || !account) return peer.send(refusal(kSit, kClosed));
    // A seat can be asked for without a match.
    if (!place && account->banDays > 0) return peer.send(refusal(kSit, kBanned));
    game->sit(peer, *account, wanted);
}

void Hall::routeToTable(Peer& peer, InputPacket& in) {
    const int command = in.command();
    // Tested before the seat is looked up, so games do not receive commands numbered below kSit.
    if (command < kSit) return peer.send(refusal(command, kUnsupported));
    if (const auto place = placeOf(peer.uid)) return place->game->onCommand(peer, in);
    // Refusing to let somebody go who has gone already would trap the client at its table.
    if (command == kLeave) return peer.send(reply(kLeave, StatusBlock{.uid = peer.uid}) << peer.uid);
    peer.send(refusal(command, kNotSeated));
}

void Hall::sendOnlineCounts(Peer& peer) {
    // The span lets one loop serve both lists, five rooms for the lobby and three mini-games.
    std::span<const Audience> audiences = kLobbyAudiences;
    if (onMiniGamePort(peer)) audiences = kMiniGameAudiences;
    OutputPacket out = reply(kOnlineCounts);
    out << peer.uid << static_cast<int16_t>(audiences.size());
    for (const Audience& audience : audiences) {
        const Game* game = gameFor(peer, audience.roomId);
        // A listed room that has no game still shows its onlookers, with nobody seated.
        const int seated = game ? game->playersIn(audience.roomId) : 0;
        out << static_cast<int16_t>(audience.roomId) << seated + audienceAt(audience, world_.clock.now());
    }
    peer.send(out);
}

bool Hall::onMiniGamePort(const Peer& peer) const {
    return &peer.port() != &world_.lobbyPort;
}

// Searches the map of the peer's own port, so an id from the other side gives nullptr, as an
// unknown one does.
Game* Hall::gameFor(const Peer& peer, int roomId) const {
    const auto& games = onMiniGamePort(peer) ? miniGames_ : rooms_;
    const auto game = games.find(roomId);
    return game == games.end() ? nullptr : game->second;
}

}  // namespace practice
