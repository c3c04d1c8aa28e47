#pragma once

#include <map>
#include <set>

#include "practice/banked/banked_rules.h"
#include "practice/banked/banker_queue.h"
#include "practice/banked/bettor.h"
#include "practice/core/clock.h"
#include "practice/hall/game.h"

namespace practice {

class World;

/// One table at which people and a crowd of computer players bet against a banker. It runs the rounds, the
/// bets, the bank and its queue, the lists and the chat, and sleeps while no person is at it. A game adds its
/// cards and the four messages that show them, and registers itself with the hall.
class BankedTable : public Game {
public:
    /// Gives back the stakes of a round that will never be opened.
    ~BankedTable() override;

    std::optional<Seat> seatOf(int uid) const override;
    int playersIn(int) const override { return static_cast<int>(bettors_.size()); }
    Stake stakeOf(int uid) const override;
    Match match(const Account&, int) override { return {rules_.tableId}; }
    void sit(Peer& peer, const Account& account, Seat wanted) override;
    void onCommand(Peer& peer, InputPacket& in) override;
    void onDropped(int uid) override;
    void onReturned(int uid) override;
    void onReturnedUnseated(int uid) override;

protected:
    enum Phase { kIdle = 1, kBetting = 2, kOpening = 3 };

    BankedTable(World& world, BankedRules rules);

    /// Deals a round and notes it in the history. Gives what each coin on each area wins: 2 is twice the
    /// stake on top of it, -1 loses it, 0 gives it back.
    virtual std::vector<int> deal() = 0;
    /// Fills an empty history, before the first person sits down.
    virtual void inventHistory() = 0;

    virtual OutputPacket seatReply(const Bettor& player) const = 0;
    virtual OutputPacket snapshot(const Bettor& player) const = 0;
    // These two continue a frame after its status block.
    virtual void writeResult(OutputPacket& out, const Bettor& player) const = 0;
    virtual void writeHistory(OutputPacket& out) const = 0;
    /// Whatever the game adds to a push of bets, and to the totals of a bet's reply.
    virtual void writeBetFigures(OutputPacket&, const Bettor&) const {}

    /// A frame with the result head and the status block for that player.
    OutputPacket frameFor(const Bettor& player, int command, int result = kOk) const;
    /// Snapshots have the banker's nickname before the coins, and the other frames after them.
    enum class BankerOrder { CoinsFirst, NicknameFirst };
    void writeBanker(OutputPacket& out, BankerOrder order = BankerOrder::CoinsFirst) const;

    const BankedRules& rules() const { return rules_; }
    Phase phase() const { return phase_; }
    uint8_t secondsLeft() const;
    const AreaCoins& totals() const { return totals_; }
    /// The banker's `results` are the areas' as the bank sees them.
    const Bettor& banker() const { return bettors_.at(bankerUid_); }
    int64_t bankCover() const;
    uint8_t bankerRoundsLeft() const { return static_cast<uint8_t>(bankerRounds_); }
    bool isQueued(int uid) const { return queue_.contains(uid); }

    World& world_;

private:
    struct PlacedChip {
        int uid;
        int area;
        int amount;
    };

    // banked_table.cpp: seats and requests
    Bettor& seat(const Player& player);
    void refreshAccounts();
    void pushCoins(int uid, int64_t coins) const;
    void leave(Bettor& player);
    bool hasStake(const Bettor& player) const;
    void dismissAbsent();
    void sendPlayers(Peer& peer, const Bettor& player, InputPacket& in) const;
    void chat(Peer& peer, const Bettor& player, InputPacket& in);
    void say(const Bettor& speaker, std::string_view line);
    /// Sends every person present a frame of their own, which `write` continues after the status block.
    void pushToAll(int command, const std::function<void(OutputPacket&, const Bettor&)>& write) const;
    void addVerbs();

    // banked_round.cpp
    void wake();
    void enter(Phase phase, int seconds);
    void nextPhase();
    void startRound();
    void bet(Peer& peer, Bettor& player, InputPacket& in);
    bool canAfford(const Bettor& player, int64_t amount) const;
    void place(Bettor& player, int area, int amount);
    void forfeitBets(Bettor& player);
    void pushBets();
    void settle();
    void pay(Bettor& player, int64_t amount);
    void noteRound(Bettor& player);

    // banked_bank.cpp
    void apply(Peer& peer, const Bettor& player);
    void resign(Peer& peer, const Bettor& player);
    void sendQueue(Peer& peer, const Bettor& player) const;
    void reviewBank();
    void tellRemoved(const Bettor& player, std::string_view reason) const;
    void changeBanker();
    void seatBanker(int uid);

    // banked_crowd.cpp
    void renewCrowd();
    void fillQueue();
    Bettor& richNewcomer();
    Bettor& anyComputerBettor();
    void crowdTick();
    void crowdBet();

    const BankedRules rules_;
    std::map<int, Bettor> bettors_;  // Everybody, the banker included.
    std::set<int> timedOut_;         // Who lost the seat while away, and may have missed a result.
    BankerQueue queue_;
    int bankerUid_ = 0;
    int bankerRounds_ = 0;
    bool bankerResigned_ = false;
    Phase phase_ = kIdle;
    double phaseEnd_ = 0;
    AreaCoins totals_;
    std::vector<PlacedChip> unannounced_;
    bool crowdPlays_ = true;
    Timer phaseTimer_;
    Timer crowdTimer_;
};

}  // namespace practice
