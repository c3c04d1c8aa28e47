// A hand at a five-seat table, from the ready requests to the settlement.

#include <cmath>

#include "engine/core/numbers.h"
#include "practice/five_seat/table.h"

namespace practice::five_seat {
namespace {

enum ReadyResult { kAlreadyPlaying = -8, kTooManyCoins = -23 };
enum RewardKind : uint8_t { kCoinReward = 1, kCouponReward = 2 };

constexpr int kCallSeconds = 12;
constexpr int kMultipleSeconds = 10;
constexpr int kPickSeconds = 18;
/// How long those who are ready wait for those who are not.
constexpr double kPatienceSeconds = 8;

// Pauses for what the client shows meanwhile.
constexpr double kBeforeDeal = 1;
constexpr double kDrawingLots = 1.8;
constexpr double kBeforeLastCards = 0.8;
constexpr double kBeforeSettlement = 1.6;
// Counted from the settlement; considerStart() waits at least this long through earliestDeal_.
constexpr double kBetweenHands = 4;

constexpr uint8_t kHandsPerTreasure = 5;
constexpr char kTooLate[] = "现在不能进行该操作";

/// What a hand costs each player.
int feeOf(const RoomRules& room) {
    // Whole coins: an ante of 100 costs 20, and one below 5 costs nothing.
    return room.ante / 5;
}

}  // namespace

// In seat order. The list is a snapshot, so callers may change a sitter's status while going
// through it.
std::vector<Table::Sitter*> Table::inHand() {
    std::vector<Sitter*> players;
    for (Sitter& sitter : sitters_)
        if (sitter.status == kInHand) players.push_back(&sitter);
    return players;
}

uint8_t Table::secondsLeft() const {
    return world_.clock.secondsUntil(deadline_);
}

void Table::ready(Sitter& sitter) {
    if (sitter.status == kInHand) return refuse(sitter, kReady, "您已在游戏中", kAlreadyPlaying);
    // The limits are checked against the ledger's balance, which may have changed since the last
    // hand.
    refresh(sitter);
    if (sitter.player.coins < room.leastCoins) return refuse(sitter, kReady, "您的金币不足", kTooFewCoins);
    if (room.mostCoins != 0 && sitter.player.coins > room.mostCoins)
        return refuse(sitter, kReady, "您的金币超过了房间上限", kTooManyCoins);
    const bool again = std::exchange(sitter.status, kIsReady) == kIsReady;
    // Asking to play shows that the player is here, and being ready ends the wait for eviction.
    sitter.presence = Presence::Here;
    watchPresence(sitter);
    broadcast(kReady, [&](OutputPacket& out, const Sitter&) { out << sitter.uid() << int16_t{0}; });
    if (!again) considerStart();  // Or asking over and over would put the deal off for ever.
}

// Called whenever seats or readiness change, and each call replaces the planned deal. With two of
// three ready the deal is 8 seconds off; when the third gets ready it is 1 second off, unless the
// pause after the last hand runs longer.
void Table::considerStart() {
    // During a hand nextStep_ carries the hand's own next step, which must not be replaced or
    // cancelled here.
    if (phase_ != kWaiting) return;
    int players = 0;
    int people = 0;
    for (const Sitter& sitter : sitters_) {
        players += sitter.status == kIsReady;
        people += sitter.status == kIsReady && sitter.isPerson();
    }
    // Computer players are ready by themselves, so without this condition they would play on with
    // no person taking part.
    if (people == 0 || players < 2) return nextStep_.cancel();
    const double wait = players == playerCount() ? kBeforeDeal : kPatienceSeconds;
    nextStep_ = world_.after(std::max(wait, earliestDeal_ - world_.clock.elapsed()), [this] { deal(); });
}

// The order matters: dealCards() deals to those whose status is already in hand, and the deadline
// must be set before the frames state the seconds left.
void Table::deal() {
    static constexpr Task kTasks[] = {{niu::CardTypeBullBull, "拿到牛牛", 3},
                                      {niu::CardType{9}, "拿到牛九", 2},
                                      {niu::CardType{8}, "拿到牛八", 2},
                                      {niu::CardType{7}, "拿到牛七", 2}};
    if (!isPrivate()) {
        task_ = isRigged() ? kTasks[0] : world_.random.pick(kTasks);
        // The task was copied afresh above, so the factor does not build up from hand to hand. In
        // room 2 a bull-bull earns 6 coupons.
        task_.coupons = static_cast<int16_t>(task_.coupons * room.id);
    }
    for (Sitter& sitter : sitters_)
        if (sitter.status == kIsReady) sitter.status = kInHand;
    dealCards();
    beginPhase(kCalling, kCallSeconds);

    const auto players = inHand();
    broadcast(kDeal, [&](OutputPacket& out, const Sitter& receiver) {
        // Those who sit the hand out get the frame as well, with zeros for cards, since their play
        // is empty.
        const Cards& cards = receiver.play.cards;
        out << secondsLeft() << cards[0] << cards[1] << cards[2] << static_cast<uint8_t>(players.size());
        for (const Sitter* player : players) out << player->uid() << int16_t{kInHand} << player->seat;
        out << task_.coupons << task_.text << room.ante;
    });
}

// Gives each player all five cards at once; the later phases merely reveal the last two. People
// are put first so that scripted hands reach them before the computer players. The scripted hands
// are taken out of the rig and thus serve for one deal.
void Table::dealCards() {
    auto players = inHand();
    std::stable_partition(players.begin(), players.end(), std::mem_fn(&Sitter::isPerson));
    std::vector<Cards> hands = std::exchange(house_.rig.hands, {});

    std::vector deck(niu::GameLogic::m_cbCardListData.begin(), niu::GameLogic::m_cbCardListData.end());
    // Cards that a script hands out leave the deck, or another player could be dealt the same one.
    for (const Cards& hand : hands)
        for (const niu::cardCode card : hand) std::erase(deck, card);
    world_.random.shuffle(deck);
    for (auto top = deck.begin(); hands.size() < players.size(); top += niu::kHandSize)
        std::copy_n(top, niu::kHandSize, hands.emplace_back().begin());
    // Assigning a whole new play also clears the call, multiple, opened hand and hint of the hand
    // before.
    for (size_t i = 0; i < players.size(); ++i) players[i]->play = {hands[i]};
}

// Phase and deadline are set first because planMove() reads both.
void Table::beginPhase(Phase phase, int seconds) {
    phase_ = phase;
    deadline_ = world_.clock.elapsed() + seconds;
    for (Sitter& sitter : sitters_) planMove(sitter);
}

// The gate for every move: it refuses those that come too late, twice, or from somebody outside
// the hand. A multiple of 0 means not chosen yet, which works because each multiple on offer is at
// least 1. The banker chooses none.
bool Table::awaits(const Sitter& sitter, Phase phase) const {
    if (phase != phase_ || sitter.status != kInHand) return false;
    if (phase == kCalling) return sitter.play.call == kNoCall;
    if (phase == kChoosingMultiples) return sitter.uid() != bankerUid_ && sitter.play.multiple == 0;
    return !sitter.play.opened;
}

bool Table::awaitsNobody() const {
    return std::none_of(sitters_.begin(), sitters_.end(),
                        [this](const Sitter& s) { return awaits(s, phase_); });
}

// Called at the start of a phase and again when somebody walks out or comes back, when it replaces
// the timer. A person gets the time until the deadline; a computer player, or a person who left,
// moves after the thinking time if that is shorter. Whoever has moved already gets no timer.
void Table::planMove(Sitter& sitter) {
    if (!awaits(sitter, phase_)) return;
    const bool playsItself = sitter.isPerson() && sitter.presence != Presence::Left;
    const double untilDeadline = std::max(0.0, deadline_ - world_.clock.elapsed());
    const double wait = playsItself ? untilDeadline : std::min(untilDeadline, thinkingTime());
    sitter.move = world_.after(wait, [this, &sitter] { moveFor(sitter); });
}

// A person who does not act takes the least risk, and has their hand made for them.
void Table::moveFor(Sitter& sitter) {
    // Somebody who walked out still counts as a person here, so they decline and take the lowest
    // multiple.
    const bool person = sitter.isPerson();
    if (phase_ == kCalling) return callBanker(sitter, person ? kDeclined : computerCall(sitter));
    if (phase_ == kChoosingMultiples)
        return chooseMultiple(sitter, person ? sitter.play.options.front() : computerMultiple(sitter));
    open(sitter, bestHand(sitter.play.cards));
}

void Table::callBanker(Sitter& sitter, uint8_t call) {
    // The call comes straight from the packet, so its value is checked before the cast below.
    if (!awaits(sitter, kCalling) || (call != kCalled && call != kDeclined))
        return refuse(sitter, kCallBanker, kTooLate);
    sitter.move.cancel();
    sitter.play.call = static_cast<Call>(call);
    // Has to follow the recording of the call, or the last caller would still count as awaited and
    // the hand would stop here.
    const bool last = awaitsNobody();
    broadcast(kCallBanker,
              [&](OutputPacket& out, const Sitter&) { out << sitter.uid() << call << uint8_t{last}; });
    if (last) nextStep_ = world_.after(kDrawingLots, [this] { chooseBanker(); });
}

void Table::chooseBanker() {
    auto callers = inHand();
    std::erase_if(callers, [](const Sitter* sitter) { return sitter->play.call != kCalled; });
    // When nobody called, everybody in the hand is a candidate, so there is a banker in any case.
    if (callers.empty()) callers = inHand();
    bankerUid_ = (isRigged() ? callers.front() : world_.random.pick(callers))->uid();

    // multiplesFor() looks up the banker's purse, so the banker must be known by now.
    for (Sitter* sitter : inHand()) sitter->play.options = multiplesFor(*sitter);
    beginPhase(kChoosingMultiples, kMultipleSeconds);
    broadcast(kBankerChosen, [this](OutputPacket& out, const Sitter& receiver) {
        out << secondsLeft() << bankerUid_ << receiver.play.options;
    });
}

// The highest multiple is one that the player could pay against a bull-bull, or that the banker could.
std::array<int16_t, 4> Table::multiplesFor(const Sitter& sitter) const {
    constexpr int kBullBullTimes = 3;
    int64_t purse = sitter.player.coins;
    for (const Sitter& other : sitters_)
        if (other.uid() == bankerUid_) purse = std::min(purse, other.player.coins);
    // The smaller purse decides. With an ante of 100 and a purse of 5000, 5000 / 1200 gives a step
    // of 4 and the multiples 4, 8, 12 and 16; the last costs 4800 against a bull-bull. A purse
    // below 1200 is still offered 1 to 4, and settle() limits the loss to the purse.
    const int64_t step = std::clamp<int64_t>(purse / (4 * kBullBullTimes * room.ante), 1, 5);
    std::array<int16_t, 4> options;
    for (int i = 0; i < 4; ++i) options[i] = static_cast<int16_t>((i + 1) * step);
    return options;
}

void Table::chooseMultiple(Sitter& sitter, int16_t multiple) {
    const auto& options = sitter.play.options;
    // Only a multiple that was offered to this very player is accepted.
    if (!awaits(sitter, kChoosingMultiples) || std::count(options.begin(), options.end(), multiple) == 0)
        return refuse(sitter, kMultiple, kTooLate);
    sitter.move.cancel();
    sitter.play.multiple = multiple;
    broadcast(kMultiple,
              [&](OutputPacket& out, const Sitter&) { out << sitter.uid() << sitter.seat << multiple; });
    if (awaitsNobody()) nextStep_ = world_.after(kBeforeLastCards, [this] { dealLastCards(); });
}

// Nothing is drawn here: the two cards have been in each play since the deal.
void Table::dealLastCards() {
    beginPhase(kPicking, kPickSeconds);
    broadcast(kLastCards, [this](OutputPacket& out, const Sitter& receiver) {
        out << secondsLeft() << receiver.play.cards[3] << receiver.play.cards[4];
    });
}

// A hint takes one of the player's tips, or else the ante; asking again in the same hand is free.
void Table::hint(Sitter& sitter) {
    if (!awaits(sitter, kPicking)) return refuse(sitter, kHint, kTooLate);
    refresh(sitter);
    int cost = 0;
    // With one tip left and an ante of 100, the first hint uses the tip and reports a cost of 0.
    // Without tips it costs 100.
    if (!sitter.play.hinted && sitter.player.tips > 0) {
        world_.ledger.update(sitter.uid(), [](Account& account) { --account.tips; });
        refresh(sitter);
    } else if (!sitter.play.hinted) {
        cost = room.ante;
        if (!addCoins(sitter, -cost)) return refuse(sitter, kHint, "您的金币不足，无法提示");
    }
    // Set only once the hint is paid for, so a refused player is still charged when they ask
    // again.
    sitter.play.hinted = true;
    const Hand best = bestHand(sitter.play.cards);
    send(sitter, frameFor(sitter, kHint) << uint8_t{best.type} << best.cards << sitter.player.tips << cost
                                         << sitter.player.coins);
}

void Table::declare(Sitter& sitter, InputPacket& in) {
    uint8_t claimsBull = 0;
    Cards shown{};
    in >> claimsBull >> shown;
    if (!awaits(sitter, kPicking)) return refuse(sitter, kOpen, kTooLate);
    // A refused declaration leaves the timer running, so the player can try again until the
    // deadline.
    const auto hand = declaredHand(sitter.play.cards, shown, claimsBull == 1);
    if (!hand) return refuse(sitter, kOpen, "您选的牌不对");
    open(sitter, *hand);
}

// Takes the hand as given; declare() has checked it, and moveFor() passes the best one.
void Table::open(Sitter& sitter, const Hand& hand) {
    sitter.move.cancel();
    sitter.play.opened = hand;
    broadcast(kOpen, [&](OutputPacket& out, const Sitter&) {
        out << sitter.uid() << sitter.seat << uint8_t{hand.type} << hand.cards;
    });
    if (awaitsNobody()) nextStep_ = world_.after(kBeforeSettlement, [this] { settleHand(); });
}

// payOut() comes first because it finds the players by their status, which changes right after.
// The phase changes before the broadcast because each frame's status block states it.
void Table::settleHand() {
    const auto won = payOut();
    phase_ = kWaiting;
    for (Sitter* sitter : inHand()) {
        // People must ask for each new hand, while computer players are ready for the next at
        // once.
        sitter->status = sitter->isPerson() ? kFinished : kIsReady;
        if (!sitter->isPerson()) comment(*sitter, won.at(sitter->uid()));
    }

    // Task rewards come before any frame is written, so that every frame has the final balances.
    std::map<int, Rewards> rewards;
    for (Sitter& sitter : sitters_)
        if (sitter.isPerson() && won.contains(sitter.uid())) rewards[sitter.uid()] = rewardTasks(sitter);
    broadcast(kSettlement, [&](OutputPacket& out, const Sitter& receiver) {
        out << static_cast<uint8_t>(won.size());
        for (const auto& [uid, amount] : won) {
            // Nobody in a hand loses their seat before endHand(), so each uid is still found.
            const Player& player = find(uid)->player;
            out << uid << amount << player.coins << player.games << player.wins;
        }
        // For somebody who sat the hand out this creates an empty entry, which reads as no
        // rewards.
        const Rewards& own = rewards[receiver.uid()];
        out << uint8_t{own.taskCoupons > 0} << own.taskCoupons << uint8_t{own.treasure > 0}
            << uint8_t{own.treasureIsCoupons ? kCouponReward : kCoinReward} << own.treasure;
        writeBoardTask(out, receiver);
    });
    // Must come after the broadcast: it clears the opened hands and removes those who walked out,
    // who are still owed this frame.
    endHand();
}

std::map<int, int64_t> Table::payOut() {
    auto players = inHand();
    // settle() expects the banker apart from the others, so the banker goes to the front.
    std::stable_partition(players.begin(), players.end(),
                          [this](Sitter* s) { return s->uid() == bankerUid_; });
    std::vector<Contender> contenders;
    for (Sitter* sitter : players) {
        // Hints and emoticons may have been paid for during the hand, so the purse is read again.
        refresh(*sitter);
        contenders.push_back({*sitter->play.opened, sitter->play.multiple, sitter->player.coins});
    }
    settle(contenders.front(), std::span(contenders).subspan(1), room.ante);

    std::map<int, int64_t> won;
    for (size_t i = 0; i < players.size(); ++i) {
        Player& player = players[i]->player;
        const int64_t amount = won[player.uid] = contenders[i].won;
        // Winners pay the fee too: a win of 300 at an ante of 100 adds 280. A player who lost the
        // whole purse cannot pay it and ends at 0.
        player.coins = std::max<int64_t>(0, engine::saturatingAdd(player.coins, amount - feeOf(room)));
        player.games = engine::saturatingAdd(player.games, 1);
        player.wins = engine::saturatingAdd(player.wins, amount > 0);
        if (player.isComputer()) continue;
        world_.ledger.update(player.uid, [&](Account& account) {
            account.coins = player.coins;
            account.wins = player.wins;
            // Breaking even counts as a loss, as a banker's gains and losses can cancel out.
            account.losses = engine::saturatingAdd(account.losses, amount <= 0);
        });
    }
    return won;
}

Table::Rewards Table::rewardTasks(Sitter& sitter) {
    Rewards rewards;
    if (isPrivate()) return rewards;
    // The type must match exactly: a bull-bull does not fulfil a task for a lower bull, nor does a
    // bull that was not claimed.
    if (sitter.play.opened->type == task_.type) rewards.taskCoupons = task_.coupons;
    // The count is kept in the house by player, so it carries on at another table. The fifth hand
    // pays and starts it again.
    if (int& played = house_.boardProgress[sitter.uid()]; ++played == kHandsPerTreasure) {
        played = 0;
        rewards.treasureIsCoupons = !isRigged() && world_.random.chance(0.4);
        // In room 2 this is 10 coupons, or at an ante of 100, 60 coins.
        rewards.treasure = rewards.treasureIsCoupons ? 5 * room.id : 3 * feeOf(room);
    }
    world_.ledger.update(sitter.uid(), [&](Account& account) {
        // One of the two sums below gets the treasure and the other nothing: 10 coupons add 10 to
        // the roll and 0 coins, while 60 coins leave the roll to the task coupons.
        const int coupons = rewards.treasureIsCoupons ? rewards.treasure : 0;
        account.roll = engine::saturatingAdd(account.roll, rewards.taskCoupons + coupons);
        account.coins = engine::saturatingAdd(account.coins, rewards.treasure - coupons);
    });
    refresh(sitter);
    return rewards;
}

void Table::writeBoardTask(OutputPacket& out, const Sitter& receiver) const {
    // Looked up without the index operator, which would add an entry for a player who has none.
    const auto progress = house_.boardProgress.find(receiver.uid());
    const int played = isPrivate() || progress == house_.boardProgress.end() ? 0 : progress->second;
    out << receiver.player.coupons << static_cast<uint8_t>(played)
        << (isPrivate() ? uint8_t{0} : kHandsPerTreasure) << uint8_t{0} << 0 << 0;
}

void Table::endHand() {
    bankerUid_ = 0;
    // Set before the loop, because remove() considers the next start itself and must respect the
    // pause.
    earliestDeal_ = world_.clock.elapsed() + kBetweenHands;
    for (auto next = sitters_.begin(); next != sitters_.end();) {
        // The iterator moves on first, since remove() may erase this element.
        Sitter& sitter = *next++;
        const bool played = std::exchange(sitter.play, {}).opened.has_value();
        if (sitter.presence == Presence::Left) {
            remove(sitter);
        } else if (played) {
            // Starts the idle or reconnect time for those who played. Somebody who sat the hand
            // out keeps the timer already running, or each hand would extend their stay.
            watchPresence(sitter);
        }
    }
    considerStart();
    planComingAndGoing();
}

}  // namespace practice::five_seat
