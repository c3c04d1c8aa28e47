// How the computer players of a five-seat table play, talk, come and go.

#include "practice/five_seat/table.h"

namespace practice::five_seat {
namespace {

constexpr const char* kWinnerLines[] = {"承让承让！", "今天手气真不错", "哈哈，牛气冲天！", "谢谢老板~",
                                        "风水轮流转，到我家啦"};
constexpr const char* kLoserLines[] = {"唉，就差一点", "这牌也太背了吧",
                                       "君子报仇，十局太少，别走，火拼到底！", "下一把一定翻本",
                                       "厉害厉害，佩服"};
constexpr const char* kGreetings[] = {"大家好！", "我来啦，手下留情", "各位好，一起发财"};

constexpr double kChanceToCallGoodCards = 0.75;
constexpr double kChanceToBluff = 0.15;
constexpr double kChanceToComment = 0.12;
constexpr double kChanceToThrowBack = 0.5;
constexpr double kChanceToGreet = 0.3;
constexpr double kChanceToGoHome = 0.04;
constexpr double kChanceThatNobodyComes = 0.6;
/// Nobody leaves a table of this many by choice, and a smaller one that wants a newcomer gets one.
constexpr int kGoodCompany = 3;

/// Whether three cards make a bull already, or are high enough to promise one.
bool looksGood(const Cards& cards) {
    const auto tens =
        std::count_if(cards.begin(), cards.begin() + 3, [](auto card) { return niu::rankOf(card) >= 10; });
    return tens >= 2 || niu::GameLogic::IsIntValue(cards.data(), 3);
}

}  // namespace

void Table::addComputers(int count) {
    for (; count > 0 && !isFull(); --count) addComputer();
}

Table::Sitter& Table::addComputer() {
    const int64_t least = std::max<int64_t>(2 * room.leastCoins, 200 * room.ante);
    const int64_t most = room.mostCoins != 0 ? room.mostCoins : 10 * least;
    Player player = world_.crowd.take(least, most);
    // Two at one table should not have the same face.
    const auto isTwin = [&](const Sitter& other) { return other.player.picUrl == player.picUrl; };
    for (int tries = 0; tries < 5 && std::any_of(sitters_.begin(), sitters_.end(), isTwin); ++tries)
        world_.crowd.release(std::exchange(player, world_.crowd.take(least, most)).uid);
    Sitter& sitter = addSitter(std::move(player));
    sitter.status = kIsReady;
    return sitter;
}

double Table::thinkingTime() {
    constexpr double kDealSecondsEach = 0.4;
    if (phase_ == kCalling) return kDealSecondsEach * playerCount() + world_.random.real(0.5, 2.8);
    return phase_ == kPicking ? world_.random.real(2, 6) : world_.random.real(1.2, 3.2);
}

Call Table::computerCall(const Sitter& sitter) {
    if (isRigged()) return house_.rig.call;
    return world_.random.chance(looksGood(sitter.play.cards) ? kChanceToCallGoodCards : kChanceToBluff)
               ? kCalled
               : kDeclined;
}

int16_t Table::computerMultiple(const Sitter& sitter) {
    if (isRigged()) return sitter.play.options.front();
    return sitter.play.options[world_.random.below(2) + (looksGood(sitter.play.cards) ? 2 : 0)];
}

void Table::comment(Sitter& sitter, int64_t won) {
    if (isRigged() || !world_.random.chance(kChanceToComment)) return;
    const char* line = won > 0 ? world_.random.pick(kWinnerLines) : world_.random.pick(kLoserLines);
    sitter.remark = world_.after(world_.random.real(2, 3.5), [this, &sitter, line] { say(sitter, line); });
}

void Table::answerEmoticon(Sitter& sitter, int thrower, int kind) {
    if (isRigged() || !world_.random.chance(kChanceToThrowBack)) return;
    sitter.remark =
        world_.after(world_.random.real(3, 5), [=, this, &sitter] { throwEmoticon(sitter, thrower, kind); });
}

void Table::planComingAndGoing() {
    if (!hasPeople() || isRigged()) return;
    // The friends for whom a room is locked get time to arrive first.
    const double wait = !password.empty() && playerCount() == 1 ? 20 : world_.random.real(3.2, 4.8);
    visitors_ = world_.after(wait, [this] { comeAndGo(); });
}

void Table::comeAndGo() {
    for (Sitter& sitter : sitters_) {
        if (sitter.isPerson() || sitter.status == kInHand) continue;
        const bool broke = sitter.player.coins < room.leastCoins;
        if (!broke && (playerCount() <= kGoodCompany || !world_.random.chance(kChanceToGoHome))) continue;
        remove(sitter);
        return planComingAndGoing();
    }

    // A private room keeps a seat free for a person, and a locked one takes a stranger only for company.
    const int wanted = !isPrivate() ? kSeats : password.empty() ? kSeats - 1 : 2;
    if (playerCount() >= wanted ||
        (playerCount() >= kGoodCompany && world_.random.chance(kChanceThatNobodyComes)))
        return;
    Sitter& newcomer = addComputer();
    if (world_.random.chance(kChanceToGreet))
        newcomer.remark =
            world_.after(1.5, [this, &newcomer] { say(newcomer, world_.random.pick(kGreetings)); });
    considerStart();
    if (playerCount() < kGoodCompany) planComingAndGoing();
}

}  // namespace practice::five_seat
