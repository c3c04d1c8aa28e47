/*
 * Handles the seats and requests of one banked table: who sits at it, which handler a command
 * reaches and who is told of the outcome. A request first brings the records in bettors_ up to
 * date with the ledger and is then matched by its command id. Leaving and dropping both end in
 * dismissAbsent, which may erase records, so a Bettor reference must not be used after it. The
 * banker's record is spared there, because banker() looks it up by bankerUid_ and has no fallback.
 * The current phase decides whether a stake still holds somebody at the table.
 */
#include "practice/banked/banked_table.h"

#include <cmath>

#include "engine/core/strings.h"
#include "practice/world.h"

namespace practice {
namespace {

constexpr int kSeatedStatus = 2;
constexpr size_t kLongestLine = 80;

}  // namespace

// rules_ is declared before totals_ and so is initialized first; the areas are counted in the
// stored rules, not in the parameter they were moved out of.
BankedTable::BankedTable(World& world, BankedRules rules)
    : world_(world), rules_(std::move(rules)), totals_(rules_.areas.size()) {
    addVerbs();
}

BankedTable::~BankedTable() {
    // Stakes leave a player's coins when they are placed, so a table destroyed while bets are open
    // has to pay them back.
    if (phase_ != kBetting) return;
    for (auto& [uid, player] : bettors_) pay(player, player.bets.sum());
}

std::optional<Seat> BankedTable::seatOf(int uid) const {
    const auto found = bettors_.find(uid);
    // A banker's record can outlast the seat, so one marked Left counts as no seat.
    if (found == bettors_.end() || found->second.presence == Bettor::Presence::Left) return std::nullopt;
    return Seat{rules_.tableId, rules_.roomId};
}

void BankedTable::sit(Peer& peer, const Account& account, Seat wanted) {
    if (wanted.tableId != rules_.tableId) return peer.send(refusal(kSit, "桌子不存在"));
    // Rounds run only while this timer is pending. Whoever sits down at a sleeping table starts
    // them before being seated.
    if (!phaseTimer_.pending()) wake();
    peer.send(seatReply(seat(world_.playerOf(account))));
}

Bettor& BankedTable::seat(const Player& player) {
    Bettor& seated = bettors_[player.uid];
    // Only the Player part is replaced, so somebody whose record is still here keeps its stakes,
    // results and winnings. The resizes leave existing amounts alone and fill a new record with
    // zeros.
    static_cast<Player&>(seated) = player;
    seated.bets.resize(totals_.size());
    seated.results.resize(totals_.size());
    seated.presence = Bettor::Presence::Here;
    return seated;
}

void BankedTable::onCommand(Peer& peer, InputPacket& in) {
    refreshAccounts();
    Bettor& player = bettors_.at(peer.uid);
    const BankedCommands& ids = rules_.commands;
    const int command = in.command();
    in >> skip<int32_t>;
    if (command == kSnapshot) return peer.send(snapshot(player));
    if (command == ids.chat) return chat(peer, player, in);
    if (command == kLeave) {
        // The reply reads the player's record, which leave may erase, so it has to go out first.
        peer.send(frameFor(player, kLeave) << player.uid);
        return leave(player);
    }

    in >> skip<int16_t>;
    if (command == ids.bet) return bet(peer, player, in);
    if (command == ids.apply) return apply(peer, player);
    if (command == ids.resign) return resign(peer, player);
    if (command == ids.queue) return sendQueue(peer, player);
    if (command == ids.players) return sendPlayers(peer, player, in);
    if (command != ids.history) return peer.send(refusal(command, kUnsupported));
    OutputPacket out = frameFor(player, command);
    writeHistory(out);
    peer.send(out);
}

// Coins also move in the shop and the safe, which tell no table.
void BankedTable::refreshAccounts() {
    for (auto& [uid, player] : bettors_) {
        const auto account = player.isComputer() ? std::nullopt : world_.ledger.find(uid);
        if (!account) continue;
        // The comparison needs the old balance, so it comes before the record is overwritten.
        // Somebody who is not present gets the new balance in the record but no push.
        if (account->coins != player.coins && player.presence == Bettor::Presence::Here)
            pushCoins(uid, account->coins);
        static_cast<Player&>(player) = world_.playerOf(*account);
    }
}

void BankedTable::pushCoins(int uid, int64_t coins) const {
    world_.push(uid, reply(rules_.commands.coins) << uid << coins);
}

void BankedTable::onDropped(int uid) {
    Bettor& player = bettors_.at(uid);
    player.presence = Bettor::Presence::Dropped;
    player.droppedAt = world_.clock.elapsed();
    dismissAbsent();
}

void BankedTable::onReturned(int uid) {
    bettors_.at(uid).presence = Bettor::Presence::Here;
}

void BankedTable::onReturnedUnseated(int uid) {
    // The erase succeeds once for each lost seat, so a second return does not push the coins
    // again.
    if (timedOut_.erase(uid) > 0) pushCoins(uid, world_.ledger.coins(uid));
}

// Nothing stays at stake behind somebody who leaves: the lobby would never hear of the result, and the coins
// that cover a loss could meanwhile go into the safe.
void BankedTable::leave(Bettor& player) {
    player.presence = Bettor::Presence::Left;
    player.winSinceSeated = 0;
    queue_.leave(player.uid);
    if (player.uid == bankerUid_) bankerResigned_ = true;
    // hasStake holds on to a record with open bets or the bank, so both are dealt with before
    // dismissAbsent looks at it.
    if (phase_ == kBetting) {
        forfeitBets(player);
        if (player.uid == bankerUid_) seatBanker(richNewcomer().uid);
    }
    dismissAbsent();
}

Stake BankedTable::stakeOf(int uid) const {
    const auto player = bettors_.find(uid);
    if (player == bettors_.end()) return Stake::None;
    // The banker counts as holding the bank in every phase, while hasStake counts the bank only
    // during betting.
    if (uid == bankerUid_) return Stake::Bank;
    return hasStake(player->second) ? Stake::Bet : Stake::None;
}

bool BankedTable::hasStake(const Bettor& player) const {
    // Outside betting nobody has a stake, even if their bets still hold amounts.
    return phase_ == kBetting && (player.uid == bankerUid_ || player.bets.sum() > 0);
}

void BankedTable::dismissAbsent() {
    const auto isGone = [this](const Bettor& player) {
        if (player.presence == Bettor::Presence::Here || hasStake(player)) return false;
        // Somebody dropped at second 100 with 30 seconds of grace and nothing at stake is kept at
        // 129 and gone at the first check from 130 on.
        return player.presence == Bettor::Presence::Left ||
               world_.clock.elapsed() >= player.droppedAt + rules_.graceSeconds;
    };
    // This comes before the loop, which spares whoever bankerUid_ names by then.
    if (phase_ == kIdle && isGone(banker())) changeBanker();
    for (auto entry = bettors_.begin(); entry != bettors_.end();) {
        Bettor& player = entry->second;
        const bool gone = isGone(player);
        if (gone) {
            // Presence is read before it becomes Left below. A banker's record that stays is
            // therefore not noted as timed out again on the next pass.
            if (player.presence == Bettor::Presence::Dropped) timedOut_.insert(player.uid);
            queue_.leave(player.uid);
            player.presence = Bettor::Presence::Left;
        }
        // The banker's record is shown until the round is over.
        entry = gone && player.uid != bankerUid_ ? bettors_.erase(entry) : std::next(entry);
    }
}

void BankedTable::sendPlayers(Peer& peer, const Bettor& player, InputPacket& in) const {
    const int page = in.ReadShort();
    const int pageSize = in.ReadShort();
    // By descending id: people come first, and the order holds from one page to the next.
    std::vector<const Bettor*> standing;
    for (auto entry = bettors_.rbegin(); entry != bettors_.rend(); ++entry)
        if (entry->first != bankerUid_ && seatOf(entry->first)) standing.push_back(&entry->second);
    OutputPacket out = frameFor(player, rules_.commands.players);
    writePage(out, standing, page, pageSize);
    peer.send(out);
}

void BankedTable::chat(Peer& peer, const Bettor& player, InputPacket& in) {
    uint8_t kind = 0;
    std::string line;
    in >> skip<int32_t> >> kind >> line;
    if (kind != kTypedLine || line.empty())
        return peer.send(refusal(rules_.commands.chat, "这里只能发送文字"));
    say(player, engine::validUtf8(line, kLongestLine));
}

void BankedTable::say(const Bettor& speaker, std::string_view line) {
    pushToAll(rules_.commands.chat, [&](OutputPacket& out, const Bettor&) {
        out << speaker.uid << 0 << uint8_t{kTypedLine} << line << speaker.coins;
    });
}

void BankedTable::pushToAll(int command,
                            const std::function<void(OutputPacket&, const Bettor&)>& write) const {
    // The status block carries the receiver's own id, so one frame cannot be shared by all.
    for (const auto& [uid, player] : bettors_) {
        if (player.isComputer() || player.presence != Bettor::Presence::Here) continue;
        OutputPacket out = frameFor(player, command);
        write(out, player);
        world_.push(uid, out);
    }
}

OutputPacket BankedTable::frameFor(const Bettor& player, int command, int result) const {
    return reply(command, StatusBlock{player.uid, kSeatedStatus, rules_.tableId, phase_}, result);
}

uint8_t BankedTable::secondsLeft() const {
    return world_.clock.secondsUntil(phaseEnd_);
}

void BankedTable::addVerbs() {
    // Steps through the phases until the wanted one is reached, and gives up if the timer stops
    // because the table went to sleep. Asking for the current phase of a running table changes
    // nothing and succeeds.
    world_.control.add(rules_.name + "-phase N", [this](const Arguments& arguments) {
        const int wanted = arguments.integer(0);
        if (wanted < kIdle || wanted > kOpening) return ControlResult::error("no such phase");
        while (phaseTimer_.pending() && phase_ != wanted) nextPhase();
        return phaseTimer_.pending() ? ControlResult{} : ControlResult::error("nobody is at the table");
    });
    world_.control.add(rules_.name + "-crowd N", [this](const Arguments& arguments) {
        crowdPlays_ = arguments.number(0) != 0;
        return ControlResult{};
    });
    world_.control.add(rules_.name + "-bet N N", [this](const Arguments& arguments) {
        const int area = arguments.integer(0);
        const int amount = arguments.integer(1);
        if (phase_ != kBetting || area < 1 || area > std::ssize(totals_) || amount <= 0)
            return ControlResult::error("no such bet can be placed now");
        Bettor& player = anyComputerBettor();
        // The coins are topped up first so that the stake is covered: with a multiple of 5, a bet
        // of 1000 adds 5000. The product is taken in 64 bits, since it may not fit an int.
        player.coins += int64_t{amount} * rules_.coinMultiple;
        // The verb counts areas from 1, the vectors from 0.
        place(player, area - 1, amount);
        pushBets();
        return ControlResult{};
    });
}

}  // namespace practice
