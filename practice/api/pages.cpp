/*
 * Serves the fixed web pages and the stock pictures. Each page is one row of a table, poured into
 * a shared layout when it is requested; pictures are read from the game's assets by name.
 */
#include "practice/api/pages.h"

#include <fmt/format.h>

#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "practice/world.h"

namespace practice {
namespace {

// The pointers refer to string literals, which live as long as the program.
struct Page {
    const char* path;
    const char* title;
    const char* text;
};

// No page repeats anything from its request, so there is nothing to escape.
constexpr Page kPages[] = {
    {"/pages/agreement.php", "游戏服务协议",
     "练习场仅供娱乐和学习规则，同桌的对手多为电脑玩家。请勿用于任何形式的赌博。"},
    {"/pages/privacy.php", "隐私政策",
     "练习场的账号、头像和战绩只保存在这台电脑上，不会发送给任何人。密码不以明文保存。"},
    {"/pages/statement.php", "金币声明", "金币和礼券只能在练习场内使用，不能转让，也不能兑换现金或实物。"},
    {"/pages/activity.php", "活动中心",
     "斗牛、百人场、龙虎斗、掀卡宝、果趣园、飞蹄赛天天开放。金币用完后，每天可领三次系统补助。"
     "新手礼：在商城的“激活码兑换”里输入激活码 88888888、密码 666666，可领 88888 金币。"},
    {"/pages/evaluate.php", "感谢支持", "谢谢您的喜爱！练习场不收集评分，祝您把把有牛。"},
    {"/pages/download.php", "下载", "练习场里的更新和推荐游戏只是演示，没有需要下载的内容。"},
    {"/pay", "充值", "练习场不收取任何费用。请回到游戏，在商城里直接领取练习币。"},
};

// A format string: {0} is the title, used twice, and {1} the text. Braces added for a style sheet
// would have to be doubled.
constexpr char kLayout[] = R"(<!doctype html>
<html lang="zh-CN">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0}</title>
<body style="max-width: 36em; margin: 4em auto; padding: 0 1em; font: 20px/1.8 sans-serif;
             background: #3a0f0a; color: #ffedbc">
<h1 style="color: #fec57a">{0}</h1>
<p>{1}</p>
<p style="color: #daa283">这里是练习场：所有金币都是练习币，没有任何实际价值。</p>
</body>
</html>
)";

WebReply stockPicture(const WebRequest& request) {
    // Keeps what follows the last slash, so "/pictures/practice_1.png" looks for "practice_1.png".
    // Without the prefix test below, other PNG assets could be fetched too.
    const std::string name = request.path.substr(request.path.rfind('/') + 1);
    if (!name.starts_with("practice_") || !name.ends_with(".png")) return WebReply::notFound();
    const auto file = engine::peekAsset(name);
    const auto bytes = file ? engine::readFile(*file) : std::nullopt;
    return bytes ? WebReply{"image/png", *bytes} : WebReply::notFound();
}

}  // namespace

void installPages(World& world) {
    for (const Page& page : kPages) {
        // Capturing page by reference works because kPages has static storage and outlives the
        // handler.
        world.web.add(page.path, [&page](const WebRequest&) {
            return WebReply{"text/html; charset=utf-8", fmt::format(kLayout, page.title, page.text)};
        });
    }
    world.web.add("/pictures/", stockPicture);
}

}  // namespace practice
