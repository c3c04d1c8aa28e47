/*
 * Keeps the seats of a table: who sits where, who is still reachable, and what each of them is
 * told. Commands come in through onCommand(), which finds the sitter and passes the request to the
 * seat methods here or to the methods of the hand. Sitters live in a list sorted by seat, and
 * timers hold references to its elements, so an element must stay in place until remove() erases
 * it. Presence and status together decide whether a sitter gets frames, is evicted, or is played
 * for.
 */
#include "practice/five_seat/table.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace practice::five_seat {
namespace {

/// How long a seat waits between hands for somebody whose connection is gone, and for somebody who is idle.
constexpr double kReconnectSeconds = 10;
constexpr double kIdleSeconds = 120;

constexpr int kEmoticonKinds = 5;
constexpr size_t kLongestLine = 60;

}  // namespace

Table::~Table() {
    for (const Sitter& sitter : sitters_) world_.crowd.release(sitter.uid());
}

bool Table::hasPeople() const {
    return std::any_of(sitters_.begin(), sitters_.end(), std::mem_fn(&Sitter::isPerson));
}

bool Table::seats(int uid) const {
    return std::any_of(sitters_.begin(), sitters_.end(), [uid](const Sitter& s) { return s.uid() == uid; });
}

bool Table::isPlaying(int uid) const {
    return std::any_of(sitters_.begin(), sitters_.end(), [uid](const Sitter& s) {
        return s.uid() == uid && (s.status == kIsReady || s.status == kInHand);
    });
}

// Null for somebody who does not sit here. onCommand(), onDropped() and onReturned() use the
// result unchecked, so their callers must pass the uid of a sitter.
Table::Sitter* Table::find(int uid) {
    for (Sitter& sitter : sitters_)
        if (sitter.uid() == uid) return &sitter;
    return nullptr;
}

// Somebody who sits here already keeps their seat, status and cards. Presence is set before the
// reply, because send() drops frames for those who are not here.
void Table::sit(const Account& account, int command) {
    Sitter* sitter = find(account.uid);
    if (!sitter) sitter = &addSitter(world_.playerOf(account));
    sitter->presence = Presence::Here;
    watchPresence(*sitter);
    sendSeating(*sitter, command, account.uid);
    planComingAndGoing();
}

Table::Sitter& Table::addSitter(Player player) {
    std::vector<uint8_t> free{0, 1, 2, 3, 4};
    for (const Sitter& other : sitters_) std::erase(free, other.seat);
    // There must be a free seat by now. A rigged table fills from the lowest seat, which makes the
    // order of play predictable for scripts.
    const uint8_t seat = isRigged() ? free.front() : world_.random.pick(free);
    // Inserting before the first higher seat keeps the list sorted: with seats 0 and 3 taken, seat
    // 2 goes in front of 3. A list insertion leaves references to the other sitters valid.
    const auto next =
        std::find_if(sitters_.begin(), sitters_.end(), [&](const Sitter& s) { return s.seat > seat; });
    Sitter& sitter = *sitters_.insert(next, {std::move(player), seat});
    for (const Sitter& other : sitters_)
        if (&other != &sitter) sendSeating(other, kSit, sitter.uid());
    return sitter;
}

// Frames go out while the sitter is still listed, so that the one who leaves gets the answer too.
// The uid is copied because the reference dies with the erasure; callers must not touch the sitter
// afterwards. The start is considered last, since one seat fewer can mean that all who remain are
// ready, or that too few are.
void Table::remove(Sitter& sitter, int command, std::string_view reason) {
    const int uid = sitter.uid();
    for (const Sitter& receiver : sitters_) send(receiver, frameFor(receiver, command, reason) << uid);
    if (sitter.isPerson()) house_.onUnseated(uid, id);
    world_.crowd.release(uid);
    sitters_.remove_if([uid](const Sitter& s) { return s.uid() == uid; });
    if (!hasPeople()) visitors_.cancel();
    considerStart();
}

// Somebody who walks out of a hand keeps the seat, and is played for, until it is settled.
void Table::leave(Sitter& sitter) {
    if (sitter.status != kInHand) return remove(sitter);
    // This must precede the change of presence, or send() would hold the answer back.
    send(sitter, frameFor(sitter, kLeave) << sitter.uid());
    sitter.presence = Presence::Left;
    // Replaces the wait until the deadline with a computer player's shorter thinking time, so the
    // others are not kept waiting.
    planMove(sitter);
}

void Table::onDropped(int uid) {
    Sitter& sitter = *find(uid);
    // Somebody who has left stays that way, so that endHand() still removes them.
    if (sitter.presence == Presence::Here) sitter.presence = Presence::Dropped;
    // A dropped player is not dealt into the next hand. One who is in a hand stays in it, and
    // moveFor() acts for them at each deadline.
    if (sitter.status == kIsReady) sitter.status = kSeated;
    watchPresence(sitter);
    considerStart();
}

void Table::onReturned(int uid) {
    Sitter& sitter = *find(uid);
    if (sitter.presence == Presence::Dropped) sitter.presence = Presence::Here;
    watchPresence(sitter);
}

// Must be called after each change of presence or status, as it replaces the eviction timer by
// what now applies. Nobody is evicted while ready or in a hand; endHand() calls this again for
// those who played. Private rooms tolerate idleness but still give up the seat of somebody out of
// reach.
void Table::watchPresence(Sitter& sitter) {
    sitter.eviction.cancel();
    if (sitter.status == kInHand || sitter.status == kIsReady) return;
    if (sitter.presence != Presence::Here) {
        sitter.eviction = world_.after(kReconnectSeconds, [this, &sitter] { remove(sitter); });
    } else if (!isPrivate()) {
        sitter.eviction = world_.after(
            kIdleSeconds, [this, &sitter] { remove(sitter, kRemoved, "您长时间没有准备，已离开牌桌"); });
    }
}

// For people the ledger is the authority and the sitter holds a copy. A computer player's balance
// exists just in the sitter, so it is left alone.
void Table::refresh(Sitter& sitter) {
    if (!sitter.isPerson()) return;
    if (const auto account = world_.ledger.find(sitter.uid())) sitter.player = world_.playerOf(*account);
}

// A negative amount is a charge. False means that it was not made, and callers must then withhold
// what it was to pay for.
bool Table::addCoins(Sitter& sitter, int64_t amount) {
    if (sitter.isPerson()) {
        const bool done = world_.ledger.addCoins(sitter.uid(), amount).has_value();
        refresh(sitter);
        return done;
    }
    if (sitter.player.coins + amount < 0) return false;
    sitter.player.coins += amount;
    return true;
}

void Table::onCommand(int uid, InputPacket& in) {
    Sitter& sitter = *find(uid);
    in >> skip<int32_t>;
    switch (in.command()) {
        case kReady: return ready(sitter);
        case kCallBanker: return callBanker(sitter, in.ReadByte());
        case kMultiple: return chooseMultiple(sitter, in.ReadShort());
        case kOpen: return declare(sitter, in);
        case kChat: return chat(sitter, in);
        case kHint: return hint(sitter);
        case kLeave: return leave(sitter);
        case kSnapshot: return sendSnapshot(sitter);
        default: return refuse(sitter, in.command(), kUnsupported);
    }
}

void Table::chat(Sitter& sitter, InputPacket& in) {
    int target = 0;
    uint8_t kind = 0;
    std::string content;
    in >> target >> kind >> content;
    if (kind == kTypedLine) return say(sitter, engine::validUtf8(content, kLongestLine));
    const int64_t emoticon = engine::leadingNumber(content);
    if (kind != kEmoticon || emoticon < 1 || emoticon > kEmoticonKinds)
        return refuse(sitter, kChat, "没有这个表情");
    throwEmoticon(sitter, target, static_cast<int>(emoticon));
}

void Table::say(const Sitter& sitter, std::string_view line) {
    broadcast(kChat, [&](OutputPacket& out, const Sitter&) {
        out << sitter.uid() << 0 << uint8_t{kTypedLine} << line << sitter.player.coins;
    });
}

void Table::throwEmoticon(Sitter& sitter, int target, int kind) {
    Sitter* victim = find(target);
    // Checked before the charge, so a throw at somebody who has gone costs nothing. An answer
    // thrown by a timer can meet this case as well.
    if (!victim || victim == &sitter) return refuse(sitter, kChat, "对方已离开牌桌");
    if (!addCoins(sitter, -room.emoticonPrice)) return refuse(sitter, kChat, "您的金币不足");
    broadcast(kChat, [&](OutputPacket& out, const Sitter&) {
        out << sitter.uid() << target << uint8_t{kEmoticon} << std::to_string(kind) << sitter.player.coins;
    });
    // Only a person's throw is answered; otherwise two computer players could go on throwing at
    // each other.
    if (sitter.isPerson() && !victim->isPerson()) answerEmoticon(*victim, sitter.uid(), kind);
}

OutputPacket Table::frameFor(const Sitter& receiver, int command, std::string_view text) const {
    return reply(command, StatusBlock{receiver.uid(), receiver.status, id, phase_}, kOk, text);
}

void Table::send(const Sitter& receiver, const OutputPacket& packet) const {
    // Somebody who walked out of a hand still learns how it ended.
    if (receiver.presence == Presence::Here || packet.command() == kSettlement)
        world_.push(receiver.uid(), packet);
}

// Goes out whatever the receiver's presence is, and without the status block that frameFor() adds.
void Table::refuse(const Sitter& receiver, int command, std::string_view text, int result) const {
    world_.push(receiver.uid(), reply(command, result, text));
}

// The frame is built anew for each person, because its status block, and often its body, depends
// on the receiver.
void Table::broadcast(int command, const std::function<void(OutputPacket&, const Sitter&)>& writeBody) const {
    for (const Sitter& receiver : sitters_) {
        if (!receiver.isPerson()) continue;
        OutputPacket out = frameFor(receiver, command);
        writeBody(out, receiver);
        send(receiver, out);
    }
}

// The same body serves as the answer to the newcomer and, under another command, as the notice to
// those already seated.
void Table::sendSeating(const Sitter& receiver, int command, int newcomer) const {
    OutputPacket out = frameFor(receiver, command);
    out << newcomer << int16_t{0} << receiver.seat << static_cast<uint8_t>(sitters_.size());
    for (const Sitter& sitter : sitters_) {
        out << sitter.uid() << sitter.player.nickname << static_cast<int16_t>(sitter.status) << sitter.seat
            << sitter.player.coins << sitter.player.profileJson();
    }
    out << uint8_t{0};
    writeBoardTask(out, receiver);
    send(receiver, out << room.ante);
}

void Table::sendSnapshot(Sitter& receiver) {
    // Asking for the table is how somebody who walked out comes back.
    if (std::exchange(receiver.presence, Presence::Here) == Presence::Left) planMove(receiver);
    Cards cards = receiver.play.cards;
    // All five cards are dealt at the start, so the last two are blanked in this copy until the
    // picking phase. Without this a snapshot would reveal them early.
    if (phase_ != kPicking) cards[3] = cards[4] = 0;

    OutputPacket out = frameFor(receiver, kSnapshot);
    out << bankerUid_ << secondsLeft() << cards << receiver.play.options
        << static_cast<uint8_t>(sitters_.size());
    for (Sitter& sitter : sitters_) {
        refresh(sitter);
        const Play& play = sitter.play;
        out << sitter.uid() << static_cast<int16_t>(sitter.status) << sitter.seat << sitter.player.nickname
            << sitter.player.coins << sitter.player.profileJson() << uint8_t{play.call} << play.multiple
            << uint8_t{play.opened.has_value()};
        // The type and cards follow only when the flag before them is 1, so an unopened hand stays
        // hidden from the others.
        if (play.opened) out << uint8_t{play.opened->type} << play.opened->cards;
    }
    out << task_.coupons << task_.text;
    writeBoardTask(out, receiver);
    send(receiver, out << room.ante);
}

}  // namespace practice::five_seat
