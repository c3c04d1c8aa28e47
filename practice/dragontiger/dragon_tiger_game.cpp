/*
 * Plays dragon-tiger rounds on top of `BankedTable`, which gets the rules, commands and odds at
 * construction and leaves dealing and the game's own frames to the overrides here. `deal` appends
 * the round to `history_`, and `writeResult` sends the last entry, so dealing must come before the
 * result. `inventHistory` must have filled `history_` before the first deal, as each deal also
 * drops the oldest entry.
 */
#include "practice/dragontiger/dragon_tiger_game.h"

#include "practice/core/cards.h"
#include "practice/world.h"

namespace practice {
namespace {

using niu::kDeckSize;

enum Winner : uint8_t { kDragon = 1, kTie = 2, kTiger = 3 };

constexpr int kTieOdds = 8;
constexpr int kRanks = 13;
constexpr size_t kRoundsRemembered = 30;
/// Nobody has a chair of their own at this table.
constexpr int16_t kNoSeat = 0;

// The order of the areas, dragon, tie, tiger, is the order in which `deal` returns its results.
BankedRules dragonTigerRules() {
    return {
        .name = "dragontiger",
        .roomId = kDragonTigerGame,
        .tableId = 9301,
        .commands = {.status = 544,
                     .bets = 545,
                     .bankerRemoved = 546,
                     .bankerChanged = 547,
                     .apply = 548,
                     .resign = 549,
                     .bet = 550,
                     .queue = 551,
                     .history = 552,
                     .result = 553,
                     .players = 554,
                     .coins = 555,
                     .chat = 556},
        .areas = {{.topOdds = 1, .popularity = 6},
                  {.topOdds = kTieOdds, .popularity = 1},
                  {.topOdds = 1, .popularity = 6}},
        .idleSeconds = 5,
        .bettingSeconds = 15,
        .openingSeconds = 10,
        .leastCoinsToBet = static_cast<int>(kDragonTigerRules.leastCoinsToBet),
        .coinMultiple = 1,
        .leastCoinsToBank = 5'000'000,
        .bankerRounds = 10,
        .graceSeconds = 30,
        .chatter = {"这把一定是龙！", "虎虎生威，跟我押虎", "好久没出和了，搏一把", "长龙来了，别反着押",
                    "庄家手气真旺啊", "见好就收，再玩最后一把", "看路单该换边了吧", "祝大家好运！"},
    };
}

uint8_t rankOf(uint8_t card) {
    return static_cast<uint8_t>(niu::rankOf(card));
}

uint8_t cardAt(int deckIndex) {
    return niu::GameLogic::m_cbCardListData[deckIndex];
}

}  // namespace

uint8_t DragonTigerGame::Round::winner() const {
    // The ranks are widened to int before the subtraction, so a lower dragon card gives a negative
    // lead, not a wrapped one: 3 against 10 is -7.
    const int lead = rankOf(dragonCard) - rankOf(tigerCard);
    return lead > 0 ? kDragon : lead < 0 ? kTiger : kTie;
}

DragonTigerGame::DragonTigerGame(World& world) : BankedTable(world, dragonTigerRules()) {
    world.hall.addMiniGame(kDragonTigerGame, *this);
    world.control.add("dragontiger-cards N N", [this](const Arguments& arguments) {
        const int dragon = arguments.integer(0);
        const int tiger = arguments.integer(1);
        if (std::min(dragon, tiger) < 1 || std::max(dragon, tiger) > kRanks)
            return ControlResult::error("a rank is 1 to 13");
        // Each side takes from its own run of thirteen deck places, so equal ranks still give two
        // different places: 5 and 5 become 30 and 43.
        rigged_ = Round{cardAt(2 * kRanks + dragon - 1), cardAt(3 * kRanks + tiger - 1)};
        return ControlResult{};
    });
}

// A client that still sits does not ask for the rounds that it has missed. While the cards are being opened
// it may be about to add the last of them by itself.
void DragonTigerGame::onReturned(int uid) {
    BankedTable::onReturned(uid);
    // Only the history is held back while cards are being opened; the base class has handled the
    // return by then.
    if (phase() == kOpening) return;
    OutputPacket out = reply(rules().commands.history, StatusBlock{uid, 0, rules().tableId, phase()});
    writeHistory(out);
    world_.push(uid, out);
}

DragonTigerGame::Round DragonTigerGame::draw() {
    const int first = world_.random.below(kDeckSize);
    // A step of 1 to kDeckSize - 1 never leads back to the first card, so no redraw is needed.
    // With 52 cards, first 50 and step 5 give place 3.
    const int second = (first + world_.random.between(1, kDeckSize - 1)) % kDeckSize;
    return {cardAt(first), cardAt(second)};
}

std::vector<int> DragonTigerGame::deal() {
    // The exchange empties `rigged_`, so a rigged round is played once. `draw` runs even then, as
    // value_or evaluates its argument, and the random sequence moves on all the same.
    history_.push_back(std::exchange(rigged_, {}).value_or(draw()));
    history_.pop_front();
    // One multiplier per area: -1 loses the stake, 0 gives it back, and a positive number is the
    // win on top of it.
    switch (history_.back().winner()) {
        case kDragon: return {1, -1, -1};
        case kTiger: return {-1, -1, 1};
        default: return {0, kTieOdds, 0};
    }
}

void DragonTigerGame::inventHistory() {
    while (history_.size() < kRoundsRemembered) history_.push_back(draw());
}

OutputPacket DragonTigerGame::seatReply(const Bettor& player) const {
    OutputPacket out = frameFor(player, kSit);
    out << player.uid << int16_t{0} << kNoSeat << player.coins;
    // The rest of the record, which no client shows.
    out << uint8_t{0} << "" << 0 << int16_t{0} << int64_t{0} << ""
        << "" << uint8_t{0} << 0 << std::array<int64_t, 3>{};
    return out;
}

OutputPacket DragonTigerGame::snapshot(const Bettor& player) const {
    OutputPacket out = frameFor(player, kSnapshot);
    out << secondsLeft() << int16_t{0} << kNoSeat << player.coins << player.bets << totals();
    writeBanker(out, BankerOrder::NicknameFirst);
    // Set for the sitting banker as well as for those waiting in the queue.
    const uint8_t applied = isQueued(player.uid) || player.uid == banker().uid;
    out << applied << rules().leastCoinsToBank << rules().leastCoinsToBet << player.winSinceSeated;
    writeBetFigures(out, player);
    return out;
}

void DragonTigerGame::writeResult(OutputPacket& out, const Bettor& player) const {
    const Round round = history_.back();
    out << round.dragonCard << round.tigerCard << round.winner() << player.results.sum() << player.bets.sum()
        << player.coins;
    // The bank's side of the round, and room for its best winner, whom no client shows.
    out << bankerRoundsLeft() << banker().results.sum() << banker().coins << 0 << "" << int64_t{0} << 0 << 0;
}

void DragonTigerGame::writeHistory(OutputPacket& out) const {
    // The history carries bare ranks, while the result frame carries the full card codes.
    out << static_cast<int16_t>(history_.size());
    for (const Round& round : history_) out << rankOf(round.dragonCard) << rankOf(round.tigerCard);
}

// How much more the bank can take on each area.
void DragonTigerGame::writeBetFigures(OutputPacket& out, const Bettor&) const {
    // A cover of 800000 shows as 800000 for dragon and tiger and 100000 for the tie; a negative
    // cover shows as 0.
    for (const BettingArea& area : rules().areas) out << std::max<int64_t>(0, bankCover()) / area.topOdds;
}

}  // namespace practice
