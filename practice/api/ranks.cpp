/*
 * Answers a request for a rank list with the best twenty contenders, followed by the caller's own
 * entry. `standings` mixes the accounts with invented regulars and sorts them, and `entryAt` turns
 * one place in that order into JSON. Gains and trends are measured from the wealth that a sign-in
 * hook stores at an account's first sign-in of the day.
 */
#include "practice/api/ranks.h"

#include "engine/core/numbers.h"
#include "practice/world.h"

namespace practice {
namespace {

enum ListType { kWealth = 1, kGains = 2 };
enum Trend { kLevel = 0, kRising = 1, kFalling = 2 };

constexpr size_t kListLength = 20;
constexpr int kRegulars = 24;

struct Contender {
    Player player;
    int64_t score = 0;
    int64_t earlierScore = 0;  ///< What the trend is measured from.
};

int64_t wealthOf(const Account& account) {
    return engine::saturatingAdd(account.coins, account.safeCoins);
}

Contender contenderOf(const World& world, const Account& account, ListType type) {
    const int64_t wealth = wealthOf(account);
    // An opening wealth from an earlier day is out of date, so an account that has not signed in
    // today is measured from its present wealth: no gains. With an opening of 10,000 and 13,000
    // now, the gains are 3,000.
    const int64_t opening = account.signInDay == world.clock.today() ? account.openingWealth : wealth;
    if (type == kWealth) return {world.playerOf(account), wealth, opening};
    return {world.playerOf(account), wealth - opening, 0};
}

// They have a generator of their own, seeded by the day, so that a list holds still until it is reset.
std::vector<Contender> regulars(const World& world, ListType type) {
    // Doubling the day keeps the seeds apart: day 100 gives 201 for wealth and 202 for gains, and
    // day 101 goes on with 203 and 204.
    Random random(2 * static_cast<uint64_t>(world.clock.today()) + type);
    Crowd crowd(random, world.web);
    std::vector<Contender> all;
    double level = type == kWealth ? 1.5e8 : 4e6;
    for (int i = 0; i < kRegulars; ++i, level *= 0.72) {
        const auto nearLevel = [&] { return static_cast<int64_t>(level * random.real(0.5, 1.5)); };
        // Braces evaluate from left to right, so the draws come in a fixed order and the same seed
        // gives the same contender. The wealth levels run 150 million, 108 million and so on, each
        // 0.72 of the one before.
        all.push_back({crowd.take(0, 0), nearLevel(), nearLevel()});
    }
    return all;
}

/// The regulars and every account, best first.
std::vector<Contender> standings(World& world, ListType type) {
    std::vector<Contender> all = regulars(world, type);
    for (auto row = world.ledger.database().query("SELECT uid FROM accounts ORDER BY uid"); row.next();)
        if (const auto account = world.ledger.find(row.integer(0)))
            all.push_back(contenderOf(world, *account, type));
    // Equal scores keep their order: regulars first, then accounts by uid.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
    return all;
}

Json::Value entryAt(const std::vector<Contender>& all, size_t index) {
    const Contender& one = all[index];
    const auto ahead = [&](int64_t Contender::*score) {
        return std::count_if(all.begin(), all.end(),
                             [&](const Contender& other) { return other.*score > one.*score; });
    };
    // Positive when fewer are ahead now than before: with 5 ahead earlier and 2 now it is 3, which
    // is rising. Equal scores are not ahead of each other.
    const auto climbed = ahead(&Contender::earlierScore) - ahead(&Contender::score);
    return json::object({{"mid", one.player.uid},
                         {"mnick", one.player.nickname},
                         {"icon", one.player.picUrl},
                         {"rank", static_cast<int>(index + 1)},
                         {"trend", climbed == 0  ? kLevel
                                   : climbed > 0 ? kRising
                                                 : kFalling},
                         {"score", one.score}});
}

ApiReply getRank(World& world, const ApiCall& call) {
    const int type = json::getInt(call.param, "type");
    if (type != kWealth && type != kGains) return result(kFailed);
    const std::vector<Contender> all = standings(world, static_cast<ListType>(type));

    Json::Value entries(Json::arrayValue);
    for (size_t i = 0; i < std::min(all.size(), kListLength); ++i) entries.append(entryAt(all, i));
    // The caller's entry comes last even if it is already among the first twenty, and with its
    // true rank if it is far below them.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].player.uid == call.account.uid) entries.append(entryAt(all, i));
    return result(kDone, {{"resetTime", "0:00"}, {"info", entries}});
}

}  // namespace

void installRanks(World& world) {
    world.api.add("Clientbase.getRank", std::bind_front(getRank, std::ref(world)));
    world.signInHooks.push_back([&world](const Account& account, Json::Value& reply) {
        // `signIn` sets "todayFirst" before it runs the hooks. Later sign-ins on the same day must
        // not move the opening, or the gains so far would vanish.
        if (json::getInt(reply, "todayFirst") == 1)
            world.ledger.setNumber(account.uid, "openingWealth", wealthOf(account));
    });
}

}  // namespace practice
