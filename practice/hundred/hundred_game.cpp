/*
 * Deals a banker's hand and four area hands, settles each area against the banker and returns the
 * signed odds to the banked table. `deal` fills `hands_`, and `play` adds the round's marks to
 * `history_`. The packet writers read both, so the newest marks have to belong to the hands held.
 * A control command can fix the hand types of the next deal.
 */
#include "practice/hundred/hundred_game.h"

#include "practice/world.h"

namespace practice {
namespace {

using niu::GameLogic;
using niu::kHandSize;

/// The result that gives a seat reply or a snapshot this table's form.
constexpr int kHundredForm = 8;
constexpr int kTopMultiple = 8;
constexpr uint8_t kWonMark = 21;
constexpr uint8_t kLostMark = 22;
constexpr size_t kRoundsKept = 20;
constexpr size_t kRoundsInvented = 12;

BankedRules hundredRules() {
    return {
        .name = "hundred",
        .roomId = kHundredRoom,
        .tableId = 8001,
        .commands = {.status = 528,
                     .bets = 529,
                     .bankerRemoved = 530,
                     .bankerChanged = 531,
                     .apply = 532,
                     .resign = 533,
                     .bet = 534,
                     .queue = 535,
                     .history = 536,
                     .result = 537,
                     .players = 538,
                     .coins = 539,
                     .chat = 521},
        .areas = std::vector<BettingArea>(4, {.topOdds = kTopMultiple, .popularity = 1}),
        .idleSeconds = 5,
        .bettingSeconds = 15,
        .openingSeconds = 18,  // The client takes 14 to deal and turn the cards.
        .leastCoinsToBet = kBankruptcyLine,
        .coinMultiple = kTopMultiple,
        .leastCoinsToBank = 2'000'000,
        .bankerRounds = 5,
        .graceSeconds = 60,
        .chatter = {"天门连赢了，跟上！", "庄家手气真旺", "这把我押黄", "见好就收啦", "来个牛牛吧",
                    "地门该转运了"},
    };
}

bool beats(Cards first, Cards second) {
    return GameLogic::CompareCard(first.data(), second.data(), kHandSize,
                                  typeOf(first) != niu::CardTypeNoBull,
                                  typeOf(second) != niu::CardTypeNoBull);
}

}  // namespace

HundredGame::HundredGame(World& world) : BankedTable(world, hundredRules()) {
    world.hall.addRoom(kHundredRoom, *this);
    world.control.add("hundred-deal N N N N N", [this](const Arguments& types) { return rig(types); });
}

// The hands are consecutive slices of one shuffled copy of the deck, hand 2 starting at `2 *
// kHandSize`, so no position is dealt twice.
HundredGame::Hands HundredGame::shuffledHands() {
    auto deck = GameLogic::m_cbCardListData;
    world_.random.shuffle(deck);
    Hands hands;
    for (int hand = 0; hand < kHands; ++hand)
        std::copy_n(&deck[hand * kHandSize], kHandSize, hands[hand].begin());
    return hands;
}

std::vector<int> HundredGame::deal() {
    // A rigged deal serves one round; it is cleared next, and the following round is shuffled
    // again.
    hands_ = rigged_ ? *rigged_ : shuffledHands();
    rigged_.reset();
    // The three cards that make the bull go first, as a player would lay them.
    for (Cards& cards : hands_) GameLogic::GetOxCard(cards.data(), kHandSize);
    return play(hands_);
}

// Gives one signed multiple per area: 3 if the area's hand wins with a multiple of 3, -2 if it
// loses to a banker's hand worth 2. Marks are numbered by hand, with the banker at 0, while the
// odds start at the first area. Odds of 3, -1, -1 and -1 sum to 0, which marks the bank as having
// lost.
std::vector<int> HundredGame::play(const Hands& hands) {
    std::vector<int> odds;
    auto& marks = history_.emplace_back();
    for (int area = 1; area < kHands; ++area) {
        const bool won = beats(hands[area], hands[0]);
        odds.push_back(won ? multipleOf(hands[area]) : -multipleOf(hands[0]));
        marks[area] = won ? kWonMark : kLostMark;
    }
    // The banker's mark says whether equal stakes on all four areas would have paid the bank.
    marks[0] = std::accumulate(odds.begin(), odds.end(), 0) < 0 ? kWonMark : kLostMark;
    if (history_.size() > kRoundsKept) history_.pop_front();
    return odds;
}

// Only the marks of these rounds are kept: the odds are dropped and `hands_` stays untouched. A
// history of 12 or more rounds is left as it is.
void HundredGame::inventHistory() {
    while (history_.size() < kRoundsInvented) play(shuffledHands());
}

// Finds each hand by shuffling what is left of the deck until its last cards have the wanted type.
// The limit on shuffles holds for each hand separately. A type that never turns up ends in the
// error, and an earlier rigged deal then stays in place.
ControlResult HundredGame::rig(const Arguments& types) {
    constexpr int kMostShuffles = 200'000;
    const auto& whole = GameLogic::m_cbCardListData;
    std::vector<niu::cardCode> deck(whole.begin(), whole.end());
    Hands hands{};
    for (int hand = 0; hand < kHands; ++hand) {
        int shuffles = 0;
        do {
            if (++shuffles > kMostShuffles) return ControlResult::error("the deck holds no such hands");
            world_.random.shuffle(deck);
            std::copy_n(deck.rbegin(), kHandSize, hands[hand].begin());
        } while (typeOf(hands[hand]) != types.number(hand));
        // The hand was copied from the back, so shortening the deck takes exactly its cards out of
        // the later draws.
        deck.resize(deck.size() - kHandSize);
    }
    rigged_ = hands;
    return {};
}

OutputPacket HundredGame::seatReply(const Bettor& player) const {
    OutputPacket out = frameFor(player, kSit, kHundredForm);
    out << player.uid << int16_t{0} << int16_t{0} << player.coins << secondsLeft() << player.profileJson();
    writeBanker(out);
    return out << totals() << static_cast<uint8_t>(rules().coinMultiple) << rules().leastCoinsToBet;
}

OutputPacket HundredGame::snapshot(const Bettor& player) const {
    OutputPacket out = frameFor(player, kSnapshot, kHundredForm);
    out << secondsLeft() << int16_t{0} << int16_t{0} << player.coins << player.bets << totals();
    writeBanker(out, BankerOrder::NicknameFirst);
    out << bankerRoundsLeft() << banker().results.sum();
    if (phase() == kOpening) writeHands(out, player);
    return out << player.results.sum() << player.bets.sum() << static_cast<uint8_t>(rules().coinMultiple)
               << rules().leastCoinsToBet << rules().leastCoinsToBank;
}

void HundredGame::writeHands(OutputPacket& out, const Bettor& player) const {
    for (int hand = 0; hand < kHands; ++hand) {
        out << hands_[hand] << uint8_t{typeOf(hands_[hand])} << multipleOf(hands_[hand]);
        // Hand 1 is the first area, so it takes result 0 but mark 1; the banker's hand has neither
        // field.
        if (hand > 0) out << player.results[hand - 1] << history_.back()[hand];
    }
}

void HundredGame::writeResult(OutputPacket& out, const Bettor& player) const {
    writeHands(out, player);
    out << player.results.sum() << player.bets.sum() << player.coins << bankerRoundsLeft()
        << banker().results.sum() << banker().coins;
}

void HundredGame::writeHistory(OutputPacket& out) const {
    out << static_cast<int16_t>(history_.size());
    for (const auto& marks : history_) out << marks;
}

}  // namespace practice
