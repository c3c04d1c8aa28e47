/*
 * Pays a reward that grows with consecutive days, and lists the notices. At sign-in offerReward
 * tells the client what today and tomorrow are worth; the coins move only when a request reaches
 * payReward. Both work from loginRewardDay and loginStreak in the account, and a switch turns the
 * offer off.
 */
#include "practice/api/daily.h"

#include <fmt/format.h>

#include "engine/core/numbers.h"
#include "practice/world.h"

namespace practice {
namespace {

enum RewardResult { kRewarded = 1, kAlreadyTaken = -1 };

/// For the first day in a row, the second, and so on; the last holds from then on.
constexpr std::array kLoginRewards{2'000, 3'000, 5'000, 8'000, 10'000, 15'000, 20'000};
constexpr char kRewardSwitch[] = "loginReward";

// Day 1 gives 2000, day 7 and day 30 both 20000; a zero or negative day counts as the first.
int rewardOn(int dayInARow) {
    return kLoginRewards[std::clamp<int>(dayInARow, 1, kLoginRewards.size()) - 1];
}

/// Which day in a row today is, whether its reward has been taken or not.
int streakOf(const Account& account, int today) {
    // With a streak of 3 last taken yesterday, today is day 4; once taken today the stored streak
    // stands, and after a gap it is 1 again.
    if (account.loginRewardDay == today) return account.loginStreak;
    return account.loginRewardDay == today - 1 ? engine::saturatingAdd(account.loginStreak, 1) : 1;
}

ApiReply payReward(World& world, const ApiCall& call) {
    const int today = world.clock.today();
    if (call.account.loginRewardDay == today) return result(kAlreadyTaken);
    // Worked out before the update, which sets loginRewardDay to today and so changes what
    // streakOf would say.
    const int streak = streakOf(call.account, today);
    const auto paid = world.ledger.update(call.account.uid, [&](Account& account) {
        account.coins = engine::saturatingAdd(account.coins, rewardOn(streak));
        account.loginRewardDay = today;
        account.loginStreak = streak;
    });
    if (!paid) return Flag::LookupFailed;
    return result(kRewarded, {{"money", paid->coins}, {"rewardMoney", rewardOn(streak)}});
}

void offerReward(World& world, const Account& account, Json::Value& reply) {
    const int today = world.clock.today();
    const int streak = streakOf(account, today);
    const bool offered = world.switches[kRewardSwitch] != 0;
    // Forfeited rather than hidden, so that the offer stays away when the server is started again.
    if (!offered) world.ledger.setNumber(account.uid, "loginRewardDay", today);
    reply["loginRewardFlag"] = offered && account.loginRewardDay != today ? 1 : 0;
    // Both amounts go out even when the flag is 0.
    reply["todayReward"] = rewardOn(streak);
    reply["tomorrowReward"] = rewardOn(engine::saturatingAdd(streak, 1));
}

ApiReply listNotices() {
    Json::Value notices(Json::arrayValue);
    const auto add = [&](const char* title, const std::string& content) {
        notices.append(json::object({{"title", title}, {"content", content}}));
    };
    add("【欢迎来到练习场】", "这里的金币都是练习币，没有任何实际价值，请放心畅玩。");
    // The figures come from the table that payReward uses, so the notice follows a change there.
    add("【连续登录有奖】", fmt::format("首日领{}金币，天天递增，第{}天起每天可领{}金币。",
                                        kLoginRewards.front(), kLoginRewards.size(), kLoginRewards.back()));
    add("【绑定账号送金币】", fmt::format("游客在设置里绑定账号或手机，即可获得{}金币。", kBindingReward));
    add("【关于短信】", "练习场不发送短信。验证码和找回的密码写在练习场数据目录的 sms.txt 里。");
    return result(kDone, {{"msg", notices}});
}

}  // namespace

void installDaily(World& world) {
    world.switches[kRewardSwitch] = 1;
    world.signInHooks.push_back(std::bind_front(offerReward, std::ref(world)));
    world.api.add("Clientbase.loginReward", std::bind_front(payReward, std::ref(world)));
    world.api.add("Clientbase.getNotice", [](const ApiCall&) { return listNotices(); });
}

}  // namespace practice
