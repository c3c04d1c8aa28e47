/*
 * Shows the rules as one scrolling text in four blocks. The texts are constants, apart from the
 * service phone number that goes into the first block when the popup is built.
 */
#include "panels/help.h"

#include "app/config.h"
#include "panels/panel_kit.h"
#include "ui/scroll_log.h"

namespace niu {
namespace {

// The one block that goes through `formatted`: it must keep a single `%s`, and a literal percent
// sign here would have to be doubled.
constexpr char kIntroduction[] = R"(沐岚客服电话：%s
1.斗牛简介
斗牛由2到5人进行，使用去掉大小王的52张牌。
2.游戏庄家与倍数
开局时每位玩家选择“抢庄/不抢”。庄家确定后，系统发给每人3张明牌和2张暗牌，闲家选择倍数。比牌只在庄家与每位闲家之间进行，闲家之间互不比较。
)";

constexpr char kHands[] = R"(3.牌型介绍
J、Q、K都算10点，A算1点。
没牛：任意3张牌的点数之和都不是10的倍数。
有牛：有3张牌的点数之和是10的倍数，另2张之和的个位数是几，就是牛几。
牛牛：3张牌之和与另2张之和都是10的倍数。
炸弹牛：5张牌中有4张点数相同。
五花：5张牌都是J、Q、K。
五小：5张牌都小于5，且点数之和小于10。
4.牌型大小
牌型：五小 > 五花 > 炸弹牛 > 牛牛 > 有牛 > 没牛
花色：黑桃 > 红桃 > 草花 > 方块
单张：K > Q > J > 10 > 9 > 8 > 7 > 6 > 5 > 4 > 3 > 2 > A
)";

constexpr char kTies[] = R"(同牌型间的比较：
没牛：比单张大小。
有牛：牛9 > 牛8 > 牛7 > 牛6 > 牛5 > 牛4 > 牛3 > 牛2 > 牛1
牛牛、炸弹牛、五花：比单张大小，再比花色。
五小：先比点数，再比单张大小和花色。
)";

constexpr char kPayouts[] = R"(5.牌型倍数
牛1-牛7 1倍
牛8-牛9 2倍
牛牛    3倍
炸弹牛  4倍
五花牛  5倍
五小牛  8倍
6.结算规则
庄家输赢金币数=（房间底注*倍数）*庄家牌型倍数
闲家输赢金币数=（房间底注*倍数）*闲家牌型倍数
游戏每人每局消耗固定金币数量)";

}  // namespace

help::help() {
    initWithBlack();
    Sprite* body = addTitledContent(addPanel("ggao1_n.png", withClick(close)), "帮助");
    // Only the question colour is set, because every block is added as a question.
    ScrollLog* log = addScrollLog(addReadingWell(body), {.question = kAmber});
    log->addQuestion(formatted(kIntroduction, config().servicePhone));
    for (const char* block : {kHands, kTies, kPayouts}) log->addQuestion(block);
}

}  // namespace niu
