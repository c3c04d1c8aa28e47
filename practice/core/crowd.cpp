/*
 * Makes up computer players, and stock names and faces for the games. `take` picks a random free
 * index, and that one number settles the id, nickname, sex and picture, while coins and statistics
 * are drawn at random. Ids stay in `taken_` until `release` gives them back, so two players in use
 * never share one.
 */
#include "practice/core/crowd.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "practice/ledger/account.h"

namespace practice {
namespace {

constexpr int kFirstUid = 20'001;
constexpr int kFacesOfEachSex = 12;

// Men and women take turns, in this list as in the numbers of the pictures.
constexpr const char* kNicknames[] = {
    "牛气冲天", "小桥流水",   "老王不慌", "糖醋小鱼",   "风清云淡", "桃花朵朵", "一路向北", "柠檬不酸",
    "东北大哥", "江南烟雨",   "稳如泰山", "甜甜圈",     "阿强",     "小美",     "把把有牛", "好运莲莲",
    "山城棒棒", "半夏微凉",   "夜半听雨", "奶茶七分甜", "追风少年", "月亮弯弯", "三哥来了", "二丫",
    "大漠孤烟", "清晨的露珠", "老船长",   "幸运草",     "铁观音",   "茉莉花开", "逍遥客",   "紫藤萝",
    "财神到",   "招财猫咪",   "火锅英雄", "辣妹子",     "海阔天空", "云朵朵",   "胖虎爱牌", "樱桃红了",
    "北方的狼", "南国红豆",   "再来一局", "笑口常开",   "钓鱼翁",   "采茶姑娘", "金算盘",   "翠花",
    "步步高升", "锦鲤本鲤",   "老李头",   "芳姐",       "长安故人", "西湖晴雪", "隔壁小张", "邻家小妹",
    "一杯老酒", "桂花糕",     "天道酬勤", "岁月静好",   "黑马王子", "向日葵",   "闲云野鹤", "小雨点",
    "快乐老爹", "开心果",     "阿牛哥",   "织女星",     "不服再战", "淡淡幽兰", "满堂红",   "喜上眉梢",
};
// Must stay even: sex follows the parity of the index, and an odd count would pair names with the
// other sex from the second round on.
constexpr int kNameCount = std::size(kNicknames);

std::string facePath(int sex, int index) {
    return fmt::format("/pictures/practice_face_{}.png", 2 * (index % kFacesOfEachSex) + sex);
}

}  // namespace

Player Crowd::take(int64_t leastCoins, int64_t mostCoins) {
    // When every name is in use they come round again, with a number.
    std::vector<int> free;
    // Scans whole rounds of names and stops at the end of the first one with a free id: with 0 to
    // 71 taken, it offers 72 to 143.
    for (int index = 0; free.empty() || index % kNameCount != 0; ++index)
        if (!taken_.contains(kFirstUid + index)) free.push_back(index);
    const int index = random_.pick(free);
    const int round = index / kNameCount;

    Player player;
    player.uid = kFirstUid + index;
    // Index 75 gives round 1, so name 3 with 66 behind it.
    player.nickname = kNicknames[index % kNameCount] + (round > 0 ? std::to_string(round * 11 + 55) : "");
    player.sex = index % 2 == 0 ? kMale : kFemale;
    player.picUrl = web_.url(facePath(player.sex, index / 2));
    // Modest purses are more common than fat ones.
    const double wealth = std::pow(random_.real(0, 1), 2);
    // Squaring pulls the draw down: 0.5 becomes 0.25, so a range of 3000 to 500000 gives 127250.
    player.coins = leastCoins + static_cast<int64_t>(wealth * static_cast<double>(mostCoins - leastCoins));
    player.games = random_.between(40, 3000);
    player.wins = player.games * random_.between(42, 58) / 100;
    player.vip = random_.chance(0.25);
    player.coupons = random_.below(300);
    player.tips = random_.below(20);
    taken_.insert(player.uid);
    return player;
}

std::string Crowd::anyNickname() {
    return random_.pick(kNicknames);
}

std::string Crowd::anyFace(int sex) {
    return facePath(sex == kFemale ? kFemale : kMale, random_.below(kFacesOfEachSex));
}

}  // namespace practice
