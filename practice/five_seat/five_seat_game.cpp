/*
 * Keeps the five-seat tables: opens them for matched players, for private rooms and for rooms of
 * computer players, and seats people through the hall or the lobby commands. `tables_` owns the
 * tables; a new one has no people yet, so `reservations_` gives it kReservedSeconds for somebody
 * to sit down. When a player is unseated or a reservation runs out, `closeEmptyTables` removes the
 * tables with no people, no reservation and no entry in `houseRooms_`. Raw table pointers are
 * therefore good only until the next sweep.
 */
#include "practice/five_seat/five_seat_game.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace practice::five_seat {
namespace {

constexpr double kReservedSeconds = 15;
constexpr size_t kLongestName = 12;
constexpr size_t kMostListed = 60;
constexpr char kNoSuchRoom[] = "房间不存在";

void writeRoom(OutputPacket& out, const Table& table) {
    // The record shows only whether there is a password, as 1 or 0, not the password itself.
    out << table.id << static_cast<int16_t>(table.playerCount()) << int16_t{kSeats}
        << int16_t{!table.password.empty()} << table.name;
}

}  // namespace

FiveSeatGame::FiveSeatGame(World& world) : world_(world), house_{world} {
    for (const RoomRules& room : kRooms) world.hall.addRoom(room.id, *this);
    house_.onUnseated = [this](int uid, int tableId) {
        lastTable_[uid] = tableId;
        reservations_.erase(tableId);
        // The sweep is put off by a timer so that no table is destroyed while `onUnseated` is
        // still running.
        sweep_ = world_.after(0, [this] { closeEmptyTables(); });
    };
    world.lobbyPort.on(kCreateRoom, [this](Peer& peer, InputPacket& in) { createRoom(peer, in); });
    world.lobbyPort.on(kListRooms, [this](Peer& peer, InputPacket&) { listRooms(peer); });
    world.lobbyPort.on(kEnterRoom, [this](Peer& peer, InputPacket& in) { enterRoom(peer, in); });
    world.lobbyPort.on(kFindRoom, [this](Peer& peer, InputPacket& in) { findRoom(peer, in); });
    addVerbs();
}

void FiveSeatGame::addVerbs() {
    world_.control.add("five-rig N N", [this](const Arguments& arguments) {
        house_.rig.computers = arguments.integer(0);
        // Any second number other than kCalled counts as kDeclined.
        house_.rig.call = arguments.integer(1) == kCalled ? kCalled : kDeclined;
        return ControlResult{};
    });
    world_.control.add("five-deal CARDS...", [this](const Arguments& arguments) {
        std::vector<Cards> hands(arguments.size() / niu::kHandSize);
        // Seeded with 0 so that a card code of 0 fails the same insert as a repeated card.
        std::set<niu::cardCode> seen{0};
        if (arguments.size() % niu::kHandSize != 0) return ControlResult::error("a hand has five cards");
        for (size_t i = 0; i < arguments.size(); ++i) {
            const niu::cardCode card = parseCard(arguments.words[i]);
            if (!seen.insert(card).second)
                return ControlResult::error("bad or repeated card " + arguments.words[i]);
            // With five cards to a hand, word 7 is card 2 of hand 1, all counted from 0.
            hands[i / niu::kHandSize][i % niu::kHandSize] = card;
        }
        // Stored only after the last card has passed, so a bad list leaves the earlier rig in
        // place.
        house_.rig.hands = std::move(hands);
        return ControlResult{};
    });
}

Table* FiveSeatGame::tableOf(int uid) const {
    for (const auto& [id, table] : tables_)
        if (table->seats(uid)) return table.get();
    return nullptr;
}

// An id from another room counts as not found, which keeps private tables out of reach of requests
// that name a public room.
Table* FiveSeatGame::findTable(int id, int roomId) const {
    const auto found = tables_.find(id);
    return found != tables_.end() && found->second->room.id == roomId ? found->second.get() : nullptr;
}

// `roomId` must be one of kRooms, since the result of `findRoom` is dereferenced.
Table& FiveSeatGame::openTable(int roomId) {
    const int id = nextTableId_++;
    reservations_[id] = world_.after(kReservedSeconds, [this] { closeEmptyTables(); });
    return *(tables_[id] = std::make_unique<Table>(house_, id, *practice::findRoom(roomId)));
}

void FiveSeatGame::closeEmptyTables() {
    // Expired reservations go first, so that their tables can be closed in the same sweep.
    std::erase_if(reservations_, [](const auto& entry) { return !entry.second.pending(); });
    std::erase_if(tables_, [this](const auto& entry) {
        return !entry.second->hasPeople() && !reservations_.contains(entry.first) &&
               !houseRooms_.contains(entry.first);
    });
}

std::optional<Seat> FiveSeatGame::seatOf(int uid) const {
    const Table* table = tableOf(uid);
    return table ? std::optional(Seat{table->id, table->room.id}) : std::nullopt;
}

int FiveSeatGame::playersIn(int roomId) const {
    int players = 0;
    for (const auto& [id, table] : tables_)
        if (table->room.id == roomId) players += table->playerCount();
    return players;
}

// People are brought together, but nobody is sent back to the table that they have just left.
Match FiveSeatGame::match(const Account& account, int roomId) {
    if (roomId == kPrivateRoom) return {0, "请从私人场列表进入房间"};
    // The first table with people and a free chair wins, unless the player was last unseated
    // there; a table of computers alone is passed over.
    for (const auto& [id, table] : tables_) {
        if (table->room.id == roomId && table->hasPeople() && !table->isFull() &&
            id != lastTable_[account.uid])
            return {id};
    }
    Table& table = openTable(roomId);
    const int company = house_.rig.computers.value_or(world_.random.between(3, 4));
    // One chair is kept free for the player who is being matched, whatever the rig asks for.
    table.addComputers(std::min(company, kSeats - 1));
    return {table.id};
}

void FiveSeatGame::sit(Peer& peer, const Account& account, Seat wanted) {
    Table* table = findTable(wanted.tableId, wanted.roomId);
    // Somebody already seated comes straight back, past the ban, coin and full-table checks meant
    // for newcomers.
    if (table && table->seats(account.uid)) return table->sit(account, kSit);
    // A private room is entered with its own command, which asks for the password.
    if (!table || wanted.roomId == kPrivateRoom) return peer.send(refusal(kSit, "桌子不存在"));
    if (account.banDays > 0) return peer.send(refusal(kSit, kBanned));
    if (account.coins < table->room.leastCoins) return peer.send(reply(kSit, kTooFewCoins, "您的金币不足"));
    if (table->isFull()) return peer.send(refusal(kSit, "这张桌子已经坐满了，请重试"));
    table->sit(account, kSit);
}

// Rooms of computer players, so that a player on their own finds company.
void FiveSeatGame::openHouseRooms() {
    // `houseRooms_` keeps these tables out of the sweep, so one opening lasts and later calls do
    // nothing.
    if (!houseRooms_.empty()) return;
    const std::pair<const char*, const char*> rooms[] = {{"以牌会友", ""},
                                                         {"下班来两把", ""},
                                                         {"老友局(密码888)", "888"},
                                                         {"牛人俱乐部", ""},
                                                         {"新手慢慢玩", ""}};
    for (const auto& [name, password] : rooms) {
        Table& table = openTable(kPrivateRoom);
        table.name = name;
        table.password = password;
        table.addComputers(world_.random.between(2, 4));
        houseRooms_.insert(table.id);
    }
}

// The player's account, or nothing and a refusal.
std::optional<Account> FiveSeatGame::admit(Peer& peer, int command) {
    const auto refused = [&](std::string_view text) {
        peer.send(refusal(command, text));
        return std::nullopt;
    };
    const auto account = world_.ledger.find(peer.uid);
    const int64_t leastCoins = practice::findRoom(kPrivateRoom)->leastCoins;
    // A missing account gets the same answer as a banned one.
    if (!account || account->banDays > 0) return refused(kBanned);
    if (world_.hall.placeOf(peer.uid)) return refused("您的上一局还没有结束，请稍候");
    if (world_.ledger.vipDays(*account) == 0) return refused("私人场只对VIP开放");
    if (account->coins < leastCoins) return refused(fmt::format("进入私人场需要{}金币", leastCoins));
    return account;
}

void FiveSeatGame::createRoom(Peer& peer, InputPacket& in) {
    std::string name;
    std::string password;
    in >> skip<int16_t> >> skip<int16_t> >> name >> skip<int16_t> >> password;
    if (!admit(peer, kCreateRoom)) return;
    if (name.empty()) return peer.send(refusal(kCreateRoom, "请输入房间名"));
    Table& table = openTable(kPrivateRoom);
    table.name = engine::validUtf8(name, kLongestName);
    table.password = password;
    // A room made by a player starts without computer players unless a rig asks for some.
    table.addComputers(std::min(house_.rig.computers.value_or(0), kSeats - 1));
    // The creator is not seated here: the reservation leaves time to enter the room with its own
    // command.
    peer.send(reply(kCreateRoom) << peer.uid << table.id << int16_t{kPrivateRoom});
}

void FiveSeatGame::listRooms(Peer& peer) {
    openHouseRooms();
    std::vector<const Table*> rooms;
    // Ids grow with each new table, so walking backwards lists the newest rooms first and leaves
    // out the oldest beyond kMostListed.
    for (auto entry = tables_.rbegin(); entry != tables_.rend() && rooms.size() < kMostListed; ++entry)
        if (entry->second->room.id == kPrivateRoom) rooms.push_back(entry->second.get());
    OutputPacket out = reply(kListRooms);
    out << peer.uid << static_cast<int16_t>(rooms.size());
    for (const Table* table : rooms) writeRoom(out, *table);
    peer.send(out);
}

void FiveSeatGame::enterRoom(Peer& peer, InputPacket& in) {
    int id = 0;
    std::string password;
    in >> skip<std::string> >> id >> skip<int64_t> >> skip<int16_t> >> password;
    Table* table = findTable(id, kPrivateRoom);
    if (!table) return peer.send(refusal(kEnterRoom, kNoSuchRoom));
    // Somebody returning must skip `admit`, which refuses anyone the hall still has a place for,
    // and needs neither the password nor a free chair.
    const bool returning = table->seats(peer.uid);
    const auto account = returning ? world_.ledger.find(peer.uid) : admit(peer, kEnterRoom);
    if (!account) return;
    if (!returning && password != table->password) return peer.send(refusal(kEnterRoom, "房间密码错误"));
    if (!returning && table->isFull()) return peer.send(refusal(kEnterRoom, "房间已满"));
    table->sit(*account, kEnterRoom);
}

void FiveSeatGame::findRoom(Peer& peer, InputPacket& in) {
    in >> skip<int16_t>;
    const Table* table = findTable(in.ReadInt(), kPrivateRoom);
    if (!table) return peer.send(refusal(kFindRoom, kNoSuchRoom));
    OutputPacket out = reply(kFindRoom);
    writeRoom(out << peer.uid, *table);
    peer.send(out);
}

}  // namespace practice::five_seat
