/*
 * Offers a fixed list of other games, pays a reward once for each game a player has downloaded,
 * and answers the client's question about updates. A player's status for a game moves from
 * `kOnOffer` to `kRewardDue` in `noteDownload` and on to `kRewarded` in `payReward`, and is kept
 * in the table `promotions`. At sign-in a hook tells the client whether a reward is waiting.
 */
#include "practice/api/promotions.h"

#include <fmt/format.h>

#include "practice/world.h"

namespace practice {
namespace {

struct PromotedGame {
    int id;
    const char* package;
    const char* description;
};

// The id is stored in `promotions` and is part of the picture's name. A new game needs a new id,
// or it would inherit the status that players have for the old one.
constexpr PromotedGame kGames[] = {
    {1, "org.example.goldfish", "金鳞捕鱼：撒网出海，满载而归。下载即送5000金币！"},
    {2, "org.example.bamboo", "竹林麻将：三缺一，就等你来。下载即送5000金币！"},
    {3, "org.example.lanterns", "花灯消消看：点亮满城灯火。下载即送5000金币！"},
};
// The descriptions above promise the same 5000 coins, so text and number have to change together.
constexpr int kRewardCoins = 5'000;
constexpr char kDownloadPage[] = "/pages/download.php";

enum Status { kOnOffer = 1, kRewardDue = 2, kRewarded = 3 };
enum Refusal { kNotDownloaded = -1, kAlreadyRewarded = -2 };
/// The values of the switch "update".
enum Update { kNoUpdate = 0, kOptionalUpdate = 1, kForcedUpdate = 2 };

// A player who has not touched a game has no row, which counts as `kOnOffer`.
int statusOf(World& world, int uid, int game) {
    auto row =
        world.ledger.database().query("SELECT status FROM promotions WHERE uid = ? AND game = ?", uid, game);
    return row.next() ? row.integer(0) : kOnOffer;
}

bool setStatus(World& world, int uid, int game, Status status) {
    return world.ledger.database().run("REPLACE INTO promotions VALUES (?, ?, ?)", uid, game, status);
}

ApiReply listGames(World& world, const ApiCall& call) {
    Json::Value games(Json::arrayValue);
    for (const PromotedGame& game : kGames) {
        games.append(
            json::object({{"gameid", game.id},
                          {"imgurl", world.web.url(fmt::format("/pictures/practice_game_{}.png", game.id))},
                          {"status", statusOf(world, call.account.uid, game.id)},
                          {"durl", world.web.url(kDownloadPage)},
                          {"pack", game.package},
                          {"desc", game.description}}));
    }
    return result(kDone, {{"games", games}});
}

ApiReply noteDownload(World& world, const ApiCall& call) {
    const int id = json::getInt(call.param, "other_gameid");
    if (std::none_of(std::begin(kGames), std::end(kGames), [&](const auto& game) { return game.id == id; }))
        return result(kFailed);
    const int uid = call.account.uid;
    // A status that has moved on is left alone and still answered with `kDone`. Writing
    // `kRewardDue` over `kRewarded` would let a player collect again by reporting the download
    // twice.
    return result(statusOf(world, uid, id) != kOnOffer || setStatus(world, uid, id, kRewardDue) ? kDone
                                                                                                : kFailed);
}

ApiReply payReward(World& world, const ApiCall& call) {
    const int uid = call.account.uid;
    const int id = json::getInt(call.param, "other_gameid");
    const int status = statusOf(world, uid, id);
    // An id that is not in `kGames` needs no check of its own: it has no row, so it is `kOnOffer`
    // and ends here as `kNotDownloaded`.
    if (status != kRewardDue) return result(status == kRewarded ? kAlreadyRewarded : kNotDownloaded);

    // Coins and status belong to one transaction, so that coins are not paid without the mark that
    // stops a second payment.
    Transaction transaction(world.ledger.database());
    const auto coins = world.ledger.addCoins(uid, kRewardCoins);
    if (!coins || !setStatus(world, uid, id, kRewarded) || !transaction.commit()) return result(kFailed);
    return result(kDone, {{"money", *coins}, {"rewardMoney", kRewardCoins}});
}

ApiReply checkVersion(World& world, const ApiCall&) {
    const int update = world.switches["update"];
    // `kFailed` is also the plain answer when there is no update to offer.
    if (update == kNoUpdate) return result(kFailed);
    return result(kDone, {{"updatetype", update == kForcedUpdate ? 1 : 0},
                          {"description", "发现新版本：牌桌更流畅，快来更新吧！"},
                          {"url", world.web.url(kDownloadPage)}});
}

}  // namespace

void installPromotions(World& world) {
    world.ledger.database().run(
        "CREATE TABLE IF NOT EXISTS promotions (uid INTEGER, game INTEGER, status INTEGER, PRIMARY KEY (uid, "
        "game))");
    world.switches["update"] = kNoUpdate;
    world.api.add("Clientbase.getPromotionStatus", std::bind_front(listGames, std::ref(world)));
    world.api.add("Clientbase.setDownloadStatus", std::bind_front(noteDownload, std::ref(world)));
    world.api.add("Clientbase.rewardPromotion", std::bind_front(payReward, std::ref(world)));
    world.api.add("Clientbase.checkVersions", std::bind_front(checkVersion, std::ref(world)));
    // The hook and the handlers keep a reference to `world`, which must outlive them.
    world.signInHooks.push_back([&world](const Account& account, Json::Value& reply) {
        auto due = world.ledger.database().query("SELECT 1 FROM promotions WHERE uid = ? AND status = ?",
                                                 account.uid, kRewardDue);
        reply["hasproreward"] = due.next() ? 1 : 0;
    });
}

}  // namespace practice
