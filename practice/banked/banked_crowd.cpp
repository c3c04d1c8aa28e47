#include "practice/banked/banked_table.h"
#include "practice/world.h"

namespace practice {
namespace {

constexpr int kCrowdSize = 32;
constexpr size_t kQueueLength = 3;
constexpr int64_t kModestPurse[] = {60'000, 12'000'000};
constexpr int64_t kBankersPurse[] = {300'000'000, 900'000'000};
constexpr double kChanceToGoHome = 0.03;

constexpr double kTickSeconds[] = {0.35, 0.7};
constexpr int kMostChipsInTick = 6;
constexpr double kChanceToChat = 0.02;
/// How often each of `kChips` is chosen, against the others.
constexpr int kChipLiking[] = {18, 30, 28, 14, 4, 3, 2};

}  // namespace

// The broke and a few others go home, and newcomers take their places.
void BankedTable::renewCrowd() {
    int size = 0;
    for (auto entry = bettors_.begin(); entry != bettors_.end() && entry->second.isComputer();) {
        const int uid = entry->first;
        const bool goes = uid != bankerUid_ && !queue_.contains(uid) &&
                          (entry->second.coins < kModestPurse[0] || world_.random.chance(kChanceToGoHome));
        if (goes) world_.crowd.release(uid);
        size += !goes;
        entry = goes ? bettors_.erase(entry) : std::next(entry);
    }
    for (; size < kCrowdSize; ++size) seat(world_.crowd.take(kModestPurse[0], kModestPurse[1]));
}

// Former bankers queue again; a rich newcomer arrives when there are too few of them.
void BankedTable::fillQueue() {
    for (const auto& [uid, player] : bettors_) {
        if (queue_.uids().size() >= kQueueLength) return;
        if (player.isComputer() && uid != bankerUid_ && player.coins >= kBankersPurse[0]) queue_.join(uid);
    }
    while (queue_.uids().size() < kQueueLength) queue_.join(richNewcomer().uid);
}

Bettor& BankedTable::richNewcomer() {
    return seat(world_.crowd.take(kBankersPurse[0], kBankersPurse[1]));
}

Bettor& BankedTable::anyComputerBettor() {
    std::vector<Bettor*> candidates;
    for (auto& [uid, player] : bettors_)
        if (player.isComputer() && uid != bankerUid_) candidates.push_back(&player);
    return *world_.random.pick(candidates);
}

void BankedTable::crowdTick() {
    crowdTimer_ = world_.after(world_.random.real(kTickSeconds[0], kTickSeconds[1]), [this] {
        if (crowdPlays_) {
            for (int chips = world_.random.between(1, kMostChipsInTick); chips > 0; --chips) crowdBet();
            if (!rules_.chatter.empty() && world_.random.chance(kChanceToChat)) {
                const Bettor& speaker = anyComputerBettor();
                say(speaker, speaker.nickname + ":" + world_.random.pick(rules_.chatter));
            }
        }
        pushBets();
        crowdTick();
    });
}

void BankedTable::crowdBet() {
    const int area = world_.random.weighted(rules_.areas, &BettingArea::popularity);
    Bettor& player = anyComputerBettor();

    // The crowd leaves half of the bank to people, and spreads its own half over the whole betting time.
    const int64_t room = (bankCover() - banker().coins / 2) / std::max(1, secondsLeft() / 3);
    for (int chip = world_.random.weighted(kChipLiking); chip >= 0; --chip) {
        const int amount = kChips[chip];
        if (canAfford(player, amount) && int64_t{amount} * rules_.areas[area].topOdds <= room)
            return place(player, area, amount);
    }
}

}  // namespace practice
