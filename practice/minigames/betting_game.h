#pragma once

#include <map>
#include <vector>

#include "practice/world.h"

namespace practice {

/// One table at which everybody bets on the same areas until the house draws what each of them pays: the
/// fruit slot and the horse race. Rounds run only while a person sits there. Stakes leave the ledger at once
/// and are kept in it until the draw, so a round outlives the player's connection and the server's process.
class BettingGame : public Game {
public:
    std::optional<Seat> seatOf(int uid) const override;
    int playersIn(int) const override { return static_cast<int>(sitters_.size()); }
    Stake stakeOf(int uid) const override {
        return hasOpenStake(sitters_.at(uid)) ? Stake::Bet : Stake::None;
    }
    Match match(const Account&, int) override { return {setup_.tableId}; }
    void sit(Peer& peer, const Account& account, Seat wanted) override;
    /// Bet, repeat, chat, snapshot and leave; anything else is refused.
    void onCommand(Peer& peer, InputPacket& in) override;
    void onDropped(int uid) override;

protected:
    struct Setup {
        MiniGameKind kind;
        MiniGameRules rules;
        int tableId;
        int areas;
        int statusCommand;  ///< The game's first command; the others lie at the same distances in both games.
        int bettingSeconds;
        std::vector<const char*> remarks;  ///< What computer players say now and then.
    };

    struct Outcome {
        std::vector<int> multiples;  ///< What each area pays for a coin staked, the stake included.
        std::vector<uint8_t> bytes;  ///< What the result push carries between the status block and the prize.
        int showSeconds;             ///< How long the client needs to play it out.
    };

    BettingGame(World& world, Setup setup);

    /// Decides a round, whatever was bet.
    virtual Outcome draw() = 0;
    /// Where the fruit slot's lamp stands. Seat and snapshot replies carry it in both games.
    virtual uint8_t startCell() const { return 0; }

    /// A reply that opens with the result head and this table's status block.
    OutputPacket tableReply(int command, int uid) const;

    World& world_;

private:
    using Bets = std::vector<int64_t>;
    enum Status { kClosed = 0, kBetting = 1, kRunning = 2 };
    enum CommandOffset { kStatus = 0, kBet = 1, kTotals = 2, kResult = 5, kChat = 6, kRepeat = 7 };

    struct Sitter {
        Player player;  ///< Its coins count for computer players only.
        int16_t seat;
        Bets bets;
    };
    struct Refusal {
        int code;
        const char* text;
    };

    static int64_t sumOf(const Bets& bets);
    int command(CommandOffset offset) const { return setup_.statusCommand + offset; }
    int64_t coinsOf(const Sitter& sitter) const;
    uint8_t secondsLeft() const;
    Bets tableTotals() const;
    void writeBets(OutputPacket& out, const Sitter& sitter) const;
    /// Sends every person at the table a frame of their own.
    void pushToEach(const std::function<OutputPacket(const Sitter&)>& frameFor) const;

    // Seats
    Sitter& seat(const Player& player);
    void unseat(int uid);
    bool hasOpenStake(const Sitter& sitter) const;
    void restoreStakes();

    // Requests
    void bet(Peer& peer, Sitter& sitter, InputPacket& in);
    void repeatBets(Peer& peer, Sitter& sitter);
    void chat(Peer& peer, const Sitter& sitter, InputPacket& in);
    void sendSnapshot(Peer& peer, const Sitter& sitter) const;
    void leave(Peer& peer, const Sitter& sitter);
    std::optional<Refusal> stake(Sitter& sitter, const Bets& added);
    void say(const Sitter& speaker, const std::string& text) const;
    OutputPacket totalsFor(const Sitter& sitter) const;
    void pushTotals() const;

    // Rounds
    void openBetting();
    void enterPhase(Status status, int seconds, void (BettingGame::*next)());
    void settle();
    int64_t payOut(Sitter& sitter, const Outcome& outcome);
    void closeTable();

    // Computer players
    void changeCompany();
    void letComputerAct();

    const Setup setup_;
    std::map<int, Sitter> sitters_;
    std::map<int, Bets> lastBets_;  // Of each person's last round with any.
    Status status_ = kClosed;
    double phaseEnd_ = 0;
    Timer phase_;
    Timer computerMove_;
};

}  // namespace practice
