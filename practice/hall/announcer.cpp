/*
 * Puts a line on the loudspeaker at random intervals, fixed notices taking turns with made-up wins
 * under nicknames from the crowd.
 */
#include "practice/hall/announcer.h"

#include <fmt/format.h>

namespace practice {
namespace {

constexpr double kFirstLineAfter = 6;
constexpr double kShortestPause = 40;
constexpr double kLongestPause = 80;

constexpr const char* kNotices[] = {
    "欢迎来到练习场！金币都是练习币，放心玩吧。",
    "金币用完不要紧，每天可以领取三次系统补助。",
    "成为VIP即可使用仓库，还能开私人场约好友。",
    "适度游戏益脑，沉迷游戏伤身，记得起来走走。",
};
constexpr const char* kFeats[] = {"在高级场拿到五花牛", "在百人场坐庄通杀", "在果趣园喜中大奖",
                                  "在飞蹄赛押中黑马"};

}  // namespace

Announcer::Announcer(World& world) : world_(world), next_(world.after(kFirstLineAfter, [this] { speak(); })) {
    world.switches["announcer"] = 1;
}

void Announcer::speak() {
    Random& random = world_.random;
    // The next turn is booked before the early return, or a switched-off or busy loudspeaker would
    // end the chain for good.
    next_ = world_.after(random.real(kShortestPause, kLongestPause), [this] { speak(); });
    if (world_.switches["announcer"] == 0 || world_.loudspeaker.isBusy()) return;

    const int line = spoken_++;
    // Even numbers are notices, and halving them walks the list without gaps: 0, 2, 4, 6, 8 give
    // notices 0, 1, 2, 3, 0.
    if (line % 2 == 0) return world_.announce(kSystemLine, kNotices[line / 2 % std::size(kNotices)]);
    const std::string winner = world_.crowd.anyNickname();
    const char* feat = random.pick(kFeats);
    world_.announce(kSystemLine,
                    fmt::format("恭喜 {} {}，赢得{}万金币！", winner, feat, random.between(12, 188)));
}

}  // namespace practice
