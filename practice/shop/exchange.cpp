/*
 * Trades coupons for prizes from a fixed table and records each trade as a row in exchanges. Those
 * rows serve both as the player's log and as the stock count: what is left is dailyStock minus the
 * rows of today, so nothing has to be reset when the day changes. An order is checked first; then
 * the charge, the goods and the new row are stored in one transaction.
 */
#include "practice/shop/exchange.h"

#include <fmt/chrono.h>

#include "engine/core/numbers.h"
#include "practice/world.h"

namespace practice {
namespace {

constexpr size_t kPhoneDigits = 11;
constexpr int kLogLength = 50;

// These numbers are sent to the client as the prize's type, so changing them changes the reply.
enum PrizeType { kPhoneTopUp = 1, kInGame = 2 };

// The price is in coupons, and dailyStock is shared by all players. Rewards left at zero are
// simply not given, which is why a phone top-up costs coupons but credits nothing.
struct Prize {
    int gid;
    PrizeType type;
    const char* name;
    int coupons;
    int dailyStock;
    int coins = 0;
    int horns = 0;
    int vipDays = 0;
};

// A gid is also stored in the rows of past exchanges. Giving an old one to a new prize would
// rename the entries in players' logs and count earlier sales of that day against its stock.
constexpr Prize kPrizes[] = {
    {.gid = 1, .type = kInGame, .name = "小喇叭5个", .coupons = 5, .dailyStock = 200, .horns = 5},
    {.gid = 2, .type = kInGame, .name = "5万金币", .coupons = 10, .dailyStock = 100, .coins = 50'000},
    {.gid = 3, .type = kInGame, .name = "VIP 7天", .coupons = 20, .dailyStock = 50, .vipDays = 7},
    {.gid = 4, .type = kPhoneTopUp, .name = "10元话费(演示)", .coupons = 30, .dailyStock = 20},
    {.gid = 5, .type = kInGame, .name = "百万金币宝箱", .coupons = 150, .dailyStock = 1, .coins = 1'000'000},
};

const Prize* findPrize(int gid) {
    for (const Prize& prize : kPrizes)
        if (prize.gid == gid) return &prize;
    return nullptr;
}

// Counts today's rows of all players: gid 5 has a stock of 1, so one exchange leaves 0. COUNT
// always gives a row, so having none means the query failed; the prize then counts as sold out.
int stockOf(World& world, const Prize& prize) {
    auto taken = world.ledger.database().query("SELECT COUNT(*) FROM exchanges WHERE gid = ? AND day = ?",
                                               prize.gid, world.clock.today());
    return taken.next() ? prize.dailyStock - taken.integer(0) : 0;
}

// Accepts exactly 11 ASCII digits; an empty text, spaces or a leading plus sign are refused.
bool isPhoneNumber(std::string_view text) {
    return text.size() == kPhoneDigits && text.find_first_not_of("0123456789") == text.npos;
}

ApiReply refuse(const char* reason) {
    return result(kFailed, {{"desc", reason}});
}

ApiReply listPrizes(World& world, const ApiCall&) {
    Json::Value list(Json::arrayValue);
    for (const Prize& prize : kPrizes) {
        list.append(
            json::object({{"gid", prize.gid},
                          {"type", prize.type},
                          {"name", prize.name},
                          {"icon", world.web.url(fmt::format("/pictures/practice_goods_{}.png", prize.gid))},
                          {"gdesc", prize.name},
                          {"roll", prize.coupons},
                          {"amount", stockOf(world, prize)}}));
    }
    return result(kDone, {{"list", list}});
}

ApiReply exchange(World& world, const ApiCall& call) {
    const Prize* prize = findPrize(json::getInt(call.param, "gid"));
    if (!prize) return refuse("该商品已下架");
    if (stockOf(world, *prize) <= 0) return refuse("该商品今日已兑完，请明天再来");
    if (prize->type == kPhoneTopUp && !isPhoneNumber(json::getString(call.param, "phone")))
        return refuse("请输入11位手机号码");

    Database& database = world.ledger.database();
    Transaction transaction(database);
    const auto account = world.ledger.update(call.account.uid, [&](Account& buyer) {
        // Spends roll1 first and takes the rest from roll: a price of 30 with roll1 at 12 and roll
        // at 50 leaves 0 and 32. Nothing here checks that roll suffices; an empty result from
        // update is answered below as too few coupons.
        const int secondKind = std::min(buyer.roll1, prize->coupons);
        buyer.roll1 -= secondKind;
        buyer.roll -= prize->coupons - secondKind;
        buyer.coins = engine::saturatingAdd(buyer.coins, prize->coins);
        buyer.horns = engine::saturatingAdd(buyer.horns, prize->horns);
        if (prize->vipDays > 0) world.ledger.extendVip(buyer, prize->vipDays);
    });
    if (!account) return refuse("您的星券不足");
    // The values go in by position, so their order must match the columns in installExchange: uid,
    // gid, day, time.
    const bool logged = database.run("INSERT INTO exchanges VALUES (?, ?, ?, ?)", account->uid, prize->gid,
                                     world.clock.today(), world.clock.now());
    if (!logged || !transaction.commit()) return refuse("兑换失败，请稍后重试");

    // The stock is counted again after the commit, so the amount already includes this exchange.
    // leaveRoll is the sum of both kinds of coupon.
    return result(kDone,
                  {{"desc", prize->type == kPhoneTopUp ? "兑换成功（练习场不会真的充值话费）" : "兑换成功"},
                   {"gid", prize->gid},
                   {"amount", stockOf(world, *prize)},
                   {"money", account->coins},
                   {"leaveRoll", engine::saturatingAdd(account->roll, account->roll1)}});
}

// Newest first by rowid, and at most kLogLength rows. The reply is the bare array, not an object
// with a list as in listPrizes.
ApiReply listLog(World& world, const ApiCall& call) {
    Json::Value log(Json::arrayValue);
    auto row = world.ledger.database().query(
        "SELECT gid, time FROM exchanges WHERE uid = ? ORDER BY rowid DESC LIMIT ?", call.account.uid,
        kLogLength);
    while (row.next()) {
        const Prize* prize = findPrize(row.integer(0));
        // A row whose prize is no longer in the table is left out but still uses up the limit, so
        // the log may be shorter than 50.
        if (!prize) continue;
        log.append(json::object({{"gid", prize->gid},
                                 {"name", prize->name},
                                 {"roll", prize->coupons},
                                 {"extime", fmt::format("{:%Y-%m-%d %H:%M}", fmt::localtime(row.number(1)))},
                                 {"status", prize->type == kPhoneTopUp ? "演示完成" : "已发放"}}));
    }
    return log;
}

}  // namespace

// An existing table is kept, so logs and today's stock survive a restart. std::ref is needed
// because bind_front would otherwise store a copy of the world.
void installExchange(World& world) {
    world.ledger.database().run(
        "CREATE TABLE IF NOT EXISTS exchanges (uid INTEGER, gid INTEGER, day INTEGER, time INTEGER)");
    world.api.add("Exchangemanger.get", std::bind_front(listPrizes, std::ref(world)), Endpoint::Exchange);
    world.api.add("Exchangemanger.createExtOrder", std::bind_front(exchange, std::ref(world)),
                  Endpoint::Exchange);
    world.api.add("Exchangemanger.getMyExtLog", std::bind_front(listLog, std::ref(world)),
                  Endpoint::Exchange);
}

}  // namespace practice
