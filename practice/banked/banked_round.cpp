/*
 * Drives the table through its phases, idle, betting and opening, with `phaseTimer_` calling
 * `nextPhase` at the end of each. A bet is paid as soon as it is placed, added to `totals_` and
 * announced to the others in batches by `pushBets`. `settle` then deals, returns stakes together
 * with wins or losses, and charges the difference to the banker. `startRound` clears the bets and
 * stops the clock once only computers are left, until `wake` starts it again.
 */
#include "engine/core/numbers.h"
#include "practice/banked/banked_table.h"
#include "practice/world.h"

namespace practice {
namespace {

constexpr int kBelowMultiple = -15;

/// Keeps a push of bets within a frame, however fast people tap.
constexpr size_t kMostChipsInPush = 200;

}  // namespace

void BankedTable::wake() {
    // Must be read before `renewCrowd`, which fills `bettors_`. A table woken again keeps its
    // history and its banker.
    const bool first = bettors_.empty();
    renewCrowd();
    if (first) {
        inventHistory();
        changeBanker();
    }
    enter(kIdle, rules_.idleSeconds);
}

void BankedTable::enter(Phase phase, int seconds) {
    phase_ = phase;
    phaseEnd_ = world_.clock.elapsed() + seconds;
    phaseTimer_ = world_.after(seconds, [this] { nextPhase(); });
    pushToAll(rules_.commands.status, [this](OutputPacket& out, const Bettor&) { out << secondsLeft(); });
}

void BankedTable::nextPhase() {
    refreshAccounts();
    switch (phase_) {
        case kIdle:
            // Reviewed before betting opens, since bets are limited by this banker's coins and the
            // seat must not change under them.
            reviewBank();
            enter(kBetting, rules_.bettingSeconds);
            return crowdTick();
        case kBetting:
            // The crowd stops first, then the last chips are announced, so that they reach the
            // players before the result.
            crowdTimer_.cancel();
            pushBets();
            enter(kOpening, rules_.openingSeconds);
            return settle();
        case kOpening: return startRound();
    }
}

void BankedTable::startRound() {
    totals_ = AreaCoins(totals_.size());
    for (auto& [uid, player] : bettors_) player.bets = player.results = totals_;
    enter(kIdle, rules_.idleSeconds);
    renewCrowd();
    reviewBank();
    dismissAbsent();
    // Computers come before people in the order of uids, which `renewCrowd` relies on too. If the
    // last bettor is a computer, no person is left. The timer was set by `enter` above, so it can
    // be cancelled only after that.
    if (bettors_.rbegin()->second.isComputer()) phaseTimer_.cancel();
}

void BankedTable::bet(Peer& peer, Bettor& player, InputPacket& in) {
    int16_t area = 0;
    int64_t amount = 0;
    int x = 0;
    int y = 0;
    in >> area >> amount >> x >> y;

    const int command = rules_.commands.bet;
    if (phase_ != kBetting) return peer.send(refusal(command, "现在不是下注时间，请稍候"));
    if (player.uid == bankerUid_) return peer.send(refusal(command, "庄家不能下注"));
    // Areas count from 1 in the messages and from 0 in the code. An accepted amount is one of
    // `kChips`, so the later cast to int loses nothing.
    if (area < 1 || area > std::ssize(totals_) || std::count(kChips.begin(), kChips.end(), amount) == 0)
        return peer.send(refusal(command, "下注无效"));
    // Stakes already paid count towards the minimum: with a minimum of 1,000, a player who has
    // staked 600 and holds 400 may go on.
    if (player.coins < rules_.leastCoinsToBet - player.bets.sum() || player.coins < amount)
        return peer.send(reply(command, kTooFewCoinsToBet, "您的金币不足"));
    if (!canAfford(player, amount)) return peer.send(reply(command, kBelowMultiple, "您的金币不足"));
    if (amount * rules_.areas[area - 1].topOdds > bankCover())
        return peer.send(refusal(command, "下注总额已达庄家的赔付上限"));

    place(player, area - 1, static_cast<int>(amount));
    OutputPacket out = frameFor(player, command);
    out << player.uid << area << amount << player.bets << player.coins << totals_;
    writeBetFigures(out, player);
    peer.send(out << x << y);
}

// What the banker would have left if every area won at its top odds.
int64_t BankedTable::bankCover() const {
    // Of 100,000 coins, a bet of 10,000 on an area with top odds 3 leaves a cover of 70,000. `bet`
    // refuses a chip that could cost more than this.
    int64_t cover = banker().coins;
    for (size_t area = 0; area < totals_.size(); ++area) cover -= totals_[area] * rules_.areas[area].topOdds;
    return cover;
}

bool BankedTable::canAfford(const Bettor& player, int64_t amount) const {
    const int64_t staked = player.bets.sum();
    // The player must own a multiple of everything staked, and earlier stakes have already left
    // `coins`. With a multiple of 3, 1,000 staked and a chip of 500, the total must be 4,500, so
    // 3,500 must still be in hand.
    return player.coins >= (staked + amount) * rules_.coinMultiple - staked;
}

void BankedTable::place(Bettor& player, int area, int amount) {
    pay(player, -amount);
    player.bets[area] += amount;
    totals_[area] += amount;
    // Chips beyond the limit are not listed one by one, but `totals_` in the same push includes
    // them.
    if (unannounced_.size() < kMostChipsInPush) unannounced_.push_back({player.uid, area + 1, amount});
}

// The house keeps them.
void BankedTable::forfeitBets(Bettor& player) {
    // Taking the bets out of `totals_` frees the banker's cover, and with no bets left `settle`
    // passes the player over.
    for (size_t area = 0; area < totals_.size(); ++area) totals_[area] -= std::exchange(player.bets[area], 0);
}

void BankedTable::pushBets() {
    if (unannounced_.empty()) return;
    pushToAll(rules_.commands.bets, [this](OutputPacket& out, const Bettor& player) {
        // The player's own chips came with the replies.
        std::vector<PlacedChip> chips = unannounced_;
        std::erase_if(chips, [&](const PlacedChip& chip) { return chip.uid == player.uid; });
        out << totals_ << static_cast<int16_t>(chips.size());
        for (const PlacedChip& chip : chips)
            out << chip.uid << int16_t{0} << static_cast<uint8_t>(chip.area) << chip.amount;
        writeBetFigures(out, player);
    });
    unannounced_.clear();
}

void BankedTable::settle() {
    const std::vector<int> odds = deal();
    Bettor& bank = bettors_.at(bankerUid_);
    for (auto& [uid, player] : bettors_) {
        // The banker is in `bettors_` too but cannot bet, so is skipped here while `bank.results`
        // gathers the other side of each bet.
        if (player.bets.sum() == 0) continue;
        for (size_t area = 0; area < odds.size(); ++area) {
            player.results[area] = player.bets[area] * odds[area];
            bank.results[area] -= player.results[area];
        }
        // The stake was taken when the chip was placed, so it is added back. A bet of 1,000 at
        // odds 2 returns 3,000, at odds -1 nothing, and at odds -3 it costs 2,000 more, which is
        // what the coin multiple is for.
        pay(player, player.bets.sum() + player.results.sum());
        noteRound(player);
    }
    // Paid once, as a net sum. Since `pay` stops at zero, going through the bets one at a time
    // could cut off a loss that a later win makes good.
    pay(bank, bank.results.sum());
    noteRound(bank);
    --bankerRounds_;
    pushToAll(rules_.commands.result,
              [this](OutputPacket& out, const Bettor& player) { writeResult(out, player); });
    dismissAbsent();
}

// Somebody who has spent their cover elsewhere since the bet loses what is left, and the house the rest.
void BankedTable::pay(Bettor& player, int64_t amount) {
    const auto add = [amount](int64_t& coins) {
        // Coins never go below zero: taking 500 from 300 leaves 0.
        coins = std::max<int64_t>(0, engine::saturatingAdd(coins, amount));
    };
    // A computer's coins exist only at the table. A person's are changed in the ledger, starting
    // from the stored balance, and then copied back, so spending elsewhere is taken into account.
    if (player.isComputer()) return add(player.coins);
    if (const auto account = world_.ledger.update(player.uid, [&](Account& stored) { add(stored.coins); }))
        player.coins = account->coins;
}

void BankedTable::noteRound(Bettor& player) {
    // A round that comes out even is not won: gains of 1,000 and losses of 1,000 count as a loss
    // in the account.
    const bool won = player.results.sum() > 0;
    player.winSinceSeated += player.results.sum();
    ++player.games;
    player.wins += won;
    if (!player.isComputer())
        world_.ledger.update(player.uid,
                             [won](Account& account) { ++(won ? account.wins : account.losses); });
}

}  // namespace practice
