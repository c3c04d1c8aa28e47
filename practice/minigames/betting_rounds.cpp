// The rounds of a betting game, and its computer players.
#include "engine/core/numbers.h"
#include "practice/minigames/betting_game.h"

namespace practice {
namespace {

constexpr int kFewestComputers = 5;
constexpr int kMostComputers = 8;
constexpr int64_t kPoorestComputer = 200'000;
constexpr int64_t kRichestComputer = 5'000'000;
constexpr double kChanceToLeave = 0.1;
constexpr double kChanceToTalk = 0.03;
// Repeated entries weigh the random pick: 1, 5 and 10 each fill two of the eight places, 2 and 20
// only one.
constexpr int kChipCounts[] = {1, 1, 2, 5, 5, 10, 10, 20};

}  // namespace

// Betting and running alternate through timers: this phase ends in settle, whose own phase ends
// here again. The check on status_ has to come before enterPhase, which overwrites the status of
// the phase just ended.
void BettingGame::openBetting() {
    changeCompany();
    // Bets from before a restart are still open; those of a round that was drawn are not.
    if (status_ == kRunning)
        for (auto& [uid, sitter] : sitters_) sitter.bets.assign(setup_.areas, 0);
    enterPhase(kBetting, setup_.bettingSeconds, &BettingGame::settle);
    pushTotals();
    computerMove_ = world_.after(1, [this] { letComputerAct(); });
}

// Sets the state before pushing it, and leaves the timer in phase_ so that closeTable can cancel
// the coming change.
void BettingGame::enterPhase(Status status, int seconds, void (BettingGame::*next)()) {
    status_ = status;
    phaseEnd_ = world_.clock.elapsed() + seconds;
    phase_ = world_.after(seconds, [this, next] { (this->*next)(); });
    pushToEach([&](const Sitter& sitter) -> OutputPacket {
        return tableReply(command(kStatus), sitter.player.uid) << static_cast<int16_t>(seconds);
    });
}

void BettingGame::settle() {
    // Computers stop before the draw, so none of them can add a stake to a round whose outcome is
    // already known.
    computerMove_.cancel();
    const Outcome outcome = draw();
    enterPhase(kRunning, outcome.showSeconds, &BettingGame::openBetting);

    // Keyed by uid, so when two prizes are equal max_element names the lower uid. The last loop
    // walks this map and not sitters_, which leaves unseat free to change the seating.
    std::map<int, int64_t> prizes;
    for (auto& [uid, sitter] : sitters_) prizes[uid] = payOut(sitter, outcome);
    const auto best =
        std::max_element(prizes.begin(), prizes.end(), [](auto& a, auto& b) { return a.second < b.second; });
    const std::string bestName = best->second > 0 ? sitters_.at(best->first).player.nickname : "无人中奖";

    // The bets are still in place here because the stake total is part of the result; openBetting
    // clears them when the running phase is over.
    pushToEach([&](const Sitter& sitter) {
        OutputPacket out = tableReply(command(kResult), sitter.player.uid);
        for (const uint8_t byte : outcome.bytes) out << byte;
        out << prizes[sitter.player.uid] << sumOf(sitter.bets) << coinsOf(sitter) << best->first << bestName
            << best->second << int32_t{0} << int32_t{0};
        return out;
    });

    // Whoever stayed only for the sake of a stake is free to go.
    for (const auto& [uid, prize] : prizes)
        if (Ledger::isAccount(uid) && !world_.hall.isOnline(uid)) unseat(uid);
}

// Adds up stake times multiple over the areas: bets of 100 and 50 with multiples 2 and 0 give 200.
// An account whose payment could not be stored gets 0, so the result it is shown matches its
// balance.
int64_t BettingGame::payOut(Sitter& sitter, const Outcome& outcome) {
    int64_t prize = 0;
    for (int area = 0; area < setup_.areas; ++area)
        prize =
            engine::saturatingAdd(prize, engine::saturatingMul(sitter.bets[area], outcome.multiples[area]));

    if (sitter.player.isComputer()) {
        sitter.player.coins += prize;
    } else if (sumOf(sitter.bets) > 0) {
        const int uid = sitter.player.uid;
        lastBets_[uid] = sitter.bets;
        Database& database = world_.ledger.database();
        // The prize and the removal of the open stakes share one transaction, so a stake cannot be
        // left open after its prize was credited.
        Transaction transaction(database);
        const bool paid =
            world_.ledger.addCoins(uid, prize) &&
            database.run("DELETE FROM open_stakes WHERE game = ? AND uid = ?", setup_.kind, uid) &&
            transaction.commit();
        if (!paid) return 0;
    }
    return prize;
}

// Both timers must go together with the sitters: letComputerAct would otherwise pick from an empty
// map.
void BettingGame::closeTable() {
    for (const auto& [uid, computer] : sitters_) world_.crowd.release(uid);
    sitters_.clear();
    status_ = kClosed;
    phase_.cancel();
    computerMove_.cancel();
}

// Tops the computers up to a random number but never sends any away to reach it: with 7 staying
// and 5 wanted, 7 remain. Real players are neither removed nor counted.
void BettingGame::changeCompany() {
    int staying = 0;
    std::erase_if(sitters_, [&](const auto& entry) {
        const Player& player = entry.second.player;
        if (!player.isComputer()) return false;
        // A computer goes once it holds less than 100,000 coins, half of what the poorest newcomer
        // brings, or else by chance.
        const bool leaves = player.coins < kPoorestComputer / 2 || world_.random.chance(kChanceToLeave);
        if (leaves) world_.crowd.release(player.uid);
        staying += !leaves;
        return leaves;
    });
    for (int wanted = world_.random.between(kFewestComputers, kMostComputers); staying < wanted; ++staying)
        seat(world_.crowd.take(kPoorestComputer, kRichestComputer));
}

void BettingGame::letComputerAct() {
    Random& random = world_.random;
    // Arms the next move first, so the chain goes on through the early returns below until settle
    // or closeTable cancels it.
    computerMove_ = world_.after(random.real(0.3, 1.1), [this] { letComputerAct(); });

    // The pick is among all sitters; when it falls on a real player, this turn passes without a
    // move.
    Sitter& sitter = std::next(sitters_.begin(), random.below(static_cast<int>(sitters_.size())))->second;
    if (!sitter.player.isComputer()) return;
    if (random.chance(kChanceToTalk)) return say(sitter, random.pick(setup_.remarks));

    Bets added(setup_.areas);
    // Puts one chip on one random area and leaves the others at zero: a chip of 5 with a betUnit
    // of 100 stakes 500.
    random.pick(added) = int64_t{random.pick(kChipCounts)} * setup_.rules.betUnit;
    if (!stake(sitter, added)) pushTotals();
}

}  // namespace practice
