// Seats and the players' requests. The rounds are in betting_rounds.cpp.
#include "practice/minigames/betting_game.h"

#include <cmath>
#include <numeric>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace practice {
namespace {

constexpr int kSeatedStatus = 1;
constexpr size_t kLongestChatLine = 20;
/// The seat reply has the fruit slot's layout in both games.
constexpr size_t kTotalsInSeatReply = 8;

}  // namespace

// The parameter has been moved from, so the body reads setup_. The derived game is not constructed
// yet, so a virtual call made on the way through restoreStakes would not reach its draw or
// startCell.
BettingGame::BettingGame(World& world, Setup setup) : world_(world), setup_(std::move(setup)) {
    world.hall.addMiniGame(setup_.kind, *this);
    restoreStakes();
}

// Rows in open_stakes are bets that stake committed and no draw has settled. Their coins have
// already left the ledger, so they go back on the table without being charged again. Several rows
// for one player and area add up; rows with an unknown account or an area out of range are
// skipped.
void BettingGame::restoreStakes() {
    Database& database = world_.ledger.database();
    database.run(
        "CREATE TABLE IF NOT EXISTS open_stakes (game INTEGER, uid INTEGER, area INTEGER, coins INTEGER)");
    for (auto row = database.query("SELECT uid, area, coins FROM open_stakes WHERE game = ?", setup_.kind);
         row.next();) {
        const auto account = world_.ledger.find(row.integer(0));
        const int area = row.integer(1);
        if (!account || area < 0 || area >= setup_.areas) continue;
        int64_t& staked = seat(world_.playerOf(*account)).bets[area];
        staked = engine::saturatingAdd(staked, row.number(2));
    }
    if (!sitters_.empty()) openBetting();
}

std::optional<Seat> BettingGame::seatOf(int uid) const {
    if (!sitters_.contains(uid)) return std::nullopt;
    return Seat{setup_.tableId, setup_.kind};
}

// Takes the lowest free number: with 0, 1 and 3 taken, a newcomer gets 2. For a player who already
// sits here, try_emplace keeps the old entry with its seat and bets. The reference stays valid
// until unseat erases that entry.
BettingGame::Sitter& BettingGame::seat(const Player& player) {
    int16_t number = 0;
    const auto isTaken = [&](const auto& entry) { return entry.second.seat == number; };
    while (std::any_of(sitters_.begin(), sitters_.end(), isTaken)) ++number;
    return sitters_.try_emplace(player.uid, Sitter{player, number, Bets(setup_.areas)}).first->second;
}

void BettingGame::sit(Peer& peer, const Account& account, Seat wanted) {
    if (wanted.tableId != setup_.tableId) return peer.send(refusal(kSit, "牌桌不存在"));
    // This must come before the reply, which reads status_ and phaseEnd_.
    if (status_ == kClosed) openBetting();
    const Sitter& sitter = seat(world_.playerOf(account));

    OutputPacket out = tableReply(kSit, account.uid);
    out << static_cast<int16_t>(setup_.kind) << account.uid << sitter.seat << account.coins << secondsLeft()
        << startCell();
    Bets totals = tableTotals();
    // A game with fewer than eight areas is padded with zeros here.
    totals.resize(kTotalsInSeatReply);
    for (const int64_t total : totals) out << total;
    peer.send(out);
    peer.send(totalsFor(sitter));
}

// Bets hold a player only while betting is open; in kRunning the same bets no longer keep them
// from leaving.
bool BettingGame::hasOpenStake(const Sitter& sitter) const {
    return status_ == kBetting && sumOf(sitter.bets) > 0;
}

// A dropped player with an open stake keeps the seat, so the bets stay on the table for the draw.
// The uid must be seated, or at throws.
void BettingGame::onDropped(int uid) {
    if (!hasOpenStake(sitters_.at(uid))) unseat(uid);
}

void BettingGame::unseat(int uid) {
    sitters_.erase(uid);
    // An empty table passes this test too, so the last person to go closes it with or without
    // computer players.
    const auto isComputer = [](const auto& entry) { return entry.second.player.isComputer(); };
    if (std::all_of(sitters_.begin(), sitters_.end(), isComputer)) closeTable();
}

void BettingGame::onCommand(Peer& peer, InputPacket& in) {
    Sitter& sitter = sitters_.at(peer.uid);
    const int asked = in.command();
    // Snapshot and leave have the same command numbers in both games and their bodies are not
    // read. The commands below are offsets from statusCommand: if that were 100, a bet would be
    // 101 and a repeat 107.
    if (asked == kSnapshot) return sendSnapshot(peer, sitter);
    if (asked == kLeave) return leave(peer, sitter);

    // The table and the seat that a request names are the client's word; the server knows both.
    in >> skip<int32_t> >> skip<int16_t>;
    if (asked == command(kBet)) return bet(peer, sitter, in);
    if (asked == command(kRepeat)) return repeatBets(peer, sitter);
    if (asked == command(kChat)) return chat(peer, sitter, in);
    peer.send(refusal(asked, kUnsupported));
}

void BettingGame::sendSnapshot(Peer& peer, const Sitter& sitter) const {
    OutputPacket out = tableReply(kSnapshot, peer.uid);
    out << static_cast<int16_t>(setup_.kind) << sitter.seat << coinsOf(sitter) << sitter.player.nickname
        << secondsLeft() << startCell();
    writeBets(out, sitter);
    peer.send(out);
}

void BettingGame::leave(Peer& peer, const Sitter& sitter) {
    if (hasOpenStake(sitter)) return peer.send(refusal(kLeave, "您已下注，请等本局结束"));
    // The reply carries status_, so it goes out before unseat can close the table. After unseat
    // the sitter reference is dead.
    peer.send(tableReply(kLeave, peer.uid));
    unseat(peer.uid);
}

void BettingGame::bet(Peer& peer, Sitter& sitter, InputPacket& in) {
    const int area = in.ReadByte();
    const int64_t amount = in.ReadInt64();
    // Areas count from 1 in the request and from 0 in Bets, so area 3 is stored at index 2. A
    // negative amount has to be refused because stake would turn it into a credit.
    if (area < 1 || area > setup_.areas || amount <= 0) return peer.send(refusal(command(kBet), "下注无效"));

    Bets added(setup_.areas);
    added[area - 1] = amount;
    if (const auto refused = stake(sitter, added))
        return peer.send(reply(command(kBet), refused->code, refused->text));

    OutputPacket out = tableReply(command(kBet), peer.uid);
    out << peer.uid << static_cast<int16_t>(area) << amount << coinsOf(sitter);
    writeBets(out, sitter);
    peer.send(out);
    pushTotals();
}

void BettingGame::repeatBets(Peer& peer, Sitter& sitter) {
    const auto last = lastBets_.find(peer.uid);
    if (last == lastBets_.end()) return peer.send(refusal(command(kRepeat), "还没有可以续押的下注"));
    // The last bets are placed as one stake, all or nothing, on top of what is there: 200 on an
    // area now and 100 last time make 300.
    if (const auto refused = stake(sitter, last->second))
        return peer.send(reply(command(kRepeat), refused->code, refused->text));

    OutputPacket out = tableReply(command(kRepeat), peer.uid);
    out << peer.uid << coinsOf(sitter);
    writeBets(out, sitter);
    peer.send(out);
    pushTotals();
}

std::optional<BettingGame::Refusal> BettingGame::stake(Sitter& sitter, const Bets& added) {
    if (status_ != kBetting) return Refusal{kRefused, "本局已停止下注"};
    const int64_t cost = sumOf(added);
    // With a minimum of 1000, a bet of 50 still needs 1000 coins in hand, while a bet of 3000
    // needs 3000.
    if (coinsOf(sitter) < std::max(cost, setup_.rules.leastCoinsToBet))
        return Refusal{kTooFewCoinsToBet, "金币不足，无法下注"};

    if (sitter.player.isComputer()) {
        sitter.player.coins -= cost;
    } else {
        Database& database = world_.ledger.database();
        // The charge and the open_stakes rows succeed or fail together, so no coins leave without
        // a record that restoreStakes can find. The transaction inside addCoins nests in this one.
        // A single failed step leaves stored false, and returning without commit rolls everything
        // back.
        Transaction transaction(database);
        bool stored = world_.ledger.addCoins(sitter.player.uid, -cost).has_value();
        for (int area = 0; area < setup_.areas; ++area) {
            if (added[area] == 0) continue;
            stored &= database.run("INSERT INTO open_stakes VALUES (?, ?, ?, ?)", setup_.kind,
                                   sitter.player.uid, area, added[area]);
        }
        if (!stored || !transaction.commit()) return Refusal{kRefused, "下注失败，请重试"};
    }
    // The bets in memory change only after the commit, so a refused stake leaves the sitter
    // untouched.
    for (int area = 0; area < setup_.areas; ++area)
        sitter.bets[area] = engine::saturatingAdd(sitter.bets[area], added[area]);
    return std::nullopt;
}

void BettingGame::chat(Peer& peer, const Sitter& sitter, InputPacket& in) {
    const std::string text = engine::validUtf8((in >> skip<uint8_t>).ReadString(), kLongestChatLine);
    if (coinsOf(sitter) < setup_.rules.leastCoinsToChat)
        return peer.send(reply(command(kChat), kTooFewCoins, "金币不足，无法聊天"));
    // This tests the text after validUtf8 has been applied, not the bytes as they were sent.
    if (text.empty()) return peer.send(refusal(command(kChat), "请先输入内容"));
    say(sitter, text);
}

void BettingGame::say(const Sitter& speaker, const std::string& text) const {
    // The speaker is among the listeners, and this frame is the only answer to a successful chat
    // request.
    pushToEach([&](const Sitter& listener) -> OutputPacket {
        return tableReply(command(kChat), listener.player.uid)
               << speaker.player.uid << speaker.player.nickname << uint8_t{kTypedLine} << text
               << coinsOf(speaker);
    });
}

OutputPacket BettingGame::totalsFor(const Sitter& sitter) const {
    OutputPacket out = tableReply(command(kTotals), sitter.player.uid);
    writeBets(out, sitter);
    return out;
}

void BettingGame::pushTotals() const {
    pushToEach([this](const Sitter& sitter) { return totalsFor(sitter); });
}

// The callback must not seat or unseat anyone, since sitters_ is being walked.
void BettingGame::pushToEach(const std::function<OutputPacket(const Sitter&)>& frameFor) const {
    for (const auto& [uid, sitter] : sitters_)
        if (!sitter.player.isComputer()) world_.push(uid, frameFor(sitter));
}

OutputPacket BettingGame::tableReply(int command, int uid) const {
    return reply(command, StatusBlock{uid, kSeatedStatus, setup_.tableId, status_});
}

// Writes one number per area for the sitter's own bets, then one per area for the whole table,
// with no count in front; six areas make twelve numbers.
void BettingGame::writeBets(OutputPacket& out, const Sitter& sitter) const {
    for (const int64_t own : sitter.bets) out << own;
    for (const int64_t total : tableTotals()) out << total;
}

// Added up afresh on every call, with the bets of computer players and of dropped players who
// still hold a seat.
BettingGame::Bets BettingGame::tableTotals() const {
    Bets totals(setup_.areas);
    for (const auto& [uid, sitter] : sitters_)
        for (int area = 0; area < setup_.areas; ++area)
            totals[area] = engine::saturatingAdd(totals[area], sitter.bets[area]);
    return totals;
}

// Saturates because a sum that wrapped to a negative number would pass the coin check in stake.
int64_t BettingGame::sumOf(const Bets& bets) {
    return std::accumulate(bets.begin(), bets.end(), int64_t{0}, engine::saturatingAdd<int64_t>);
}

int64_t BettingGame::coinsOf(const Sitter& sitter) const {
    // A person's coins are read from the ledger each time, since stake charges them there and
    // leaves the copy in player alone.
    return sitter.player.isComputer() ? sitter.player.coins : world_.ledger.coins(sitter.player.uid);
}

uint8_t BettingGame::secondsLeft() const {
    return world_.clock.secondsUntil(phaseEnd_);
}

}  // namespace practice
