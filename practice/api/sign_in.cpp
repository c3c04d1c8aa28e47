/*
 * Signs players in and builds the reply from which the client learns its account, the rooms, the
 * mini games and the prices. A guest is recognised by a hash of the device's identity and gets an
 * account on the first visit, after which `signInGuest` goes through the shared `signIn`. That
 * function records the day, issues a key, fills the reply and finally lets the hooks in
 * `world.signInHooks` add to it. `issueAccount` stands apart and merely proposes a name and a
 * password.
 */
#include "practice/api/sign_in.h"

#include <fmt/format.h>

#include "engine/core/digest.h"

namespace practice {
namespace {

constexpr int kStartingHorns = 3;
constexpr int kStartingTips = 10;

/// Switches that the reply carries at its top level, under their own names.
constexpr std::pair<const char*, int> kSwitches[] = {
    {"bankruptpay", 1}, {"othergame", 1}, {"otherpay", 1},      {"cardOpen", 1},    {"hasActivity", 1},
    {"vershop", 1},     {"pmode", 16},    {"firstpayroll", 10}, {"fastpayroll", 5},
};

// Builds on `result(kDone, ...)`, so this object is the base of the reply, and the other keys are
// added to it afterwards.
Json::Value playerKeys(const World& world, const Account& account) {
    const int vipDays = world.ledger.vipDays(account);
    return result(kDone, {{"mid", account.uid},
                          {"sitemid", std::to_string(account.uid)},
                          {"username", account.username},
                          {"mnick", account.nickname},
                          {"sex", account.sex},
                          {"icon", world.web.url(account.picture)},
                          {"money", account.coins},
                          {"freezemoney", account.safeCoins},
                          {"bank", account.safePasswordHash.empty() ? 0 : 1},
                          {"wintimes", account.wins},
                          {"losetimes", account.losses},
                          {"vip", vipDays > 0 ? 1 : 0},
                          {"vipexptime", vipDays},
                          {"binding", account.binding},
                          {"mstatus", account.banDays},
                          {"horn", account.horns},
                          {"helpnum", account.tips},
                          {"roll", account.roll},
                          {"roll1", account.roll1},
                          {"firstpay", account.firstPayDone},
                          {"feedback", account.feedbackWaiting}});
}

// Lists the rooms straight from `kRooms`, so a change to the rules there reaches the client at its
// next sign-in.
Json::Value serverInfo(const World& world) {
    Json::Value rooms(Json::arrayValue);
    for (const RoomRules& room : kRooms) {
        rooms.append(json::object({{"roomid", room.id},
                                   {"roomname", room.name},
                                   {"minmoney", room.leastCoins},
                                   {"maxmoney", room.mostCoins},
                                   {"ante", room.ante},
                                   {"fastpayname", room.quickBuyProduct},
                                   {"magiccoin", room.emoticonPrice}}));
    }
    return json::object({{"hallAddr", json::object({{"ip", kLoopback}, {"port", world.lobbyPort.number}})},
                         {"roomconfig", rooms},
                         {"firstpaygood", kFirstPayProduct},
                         {"bankruptpay", json::object({{"gname", kRescueProduct}, {"gold", kRescueCoins}})}});
}

Json::Value miniGameInfo(World& world) {
    Json::Value games(Json::arrayValue);
    const auto add = [&](const MiniGameRules& rules, const Port& port) {
        games.append(json::object({{"name", rules.name},
                                   {"ip", kLoopback},
                                   {"port", port.number},
                                   {"reqmoney", rules.leastCoinsToBet},
                                   {"onebet", rules.betUnit},
                                   {"speakmoney", rules.leastCoinsToChat},
                                   {"open", world.switches[rules.name]}}));
    };
    add(kFruitRules, world.fruitPort);
    add(kHorseRules, world.horsePort);
    // Shares the port of the horse game, so both entries send the client to the same place. Each
    // still has its own "open" switch.
    add(kDragonTigerRules, world.horsePort);
    return json::object({{"yuleopen", world.switches["yuleopen"]}, {"yuleconfig", games}});
}

void addHouseKeys(World& world, Json::Value& reply) {
    // The value sent is the current one from `world.switches`; the number in `kSwitches` is just
    // the starting value. The "bankruptpay" set here is a switch, while the one inside
    // "serverInfo" describes a product.
    for (const auto& [name, initial] : kSwitches) reply[name] = world.switches[name];
    reply["serverInfo"] = serverInfo(world);
    reply["yuleInfo"] = miniGameInfo(world);
    reply["vipconfig"] = json::object({{"money", kVipPrice}, {"vipexptime", kVipDays}});
    reply["bankruptcy"] = kBankruptcyLine;
    reply["bingReward"] = kBindingReward;
    reply["rollString"] = reply["roll1String"] = kCouponNote;
    reply["evaluateUrl"] = world.web.url("/pages/evaluate.php");
    reply["activityCenter"] = world.web.url("/pages/activity.php?id=1");
    reply["activityDesc"] = "练习场天天开放，六款游戏免费畅玩！";
    reply["activityIcon"] = world.web.url("/pictures/practice_activity.png");
}

ApiReply signInGuest(World& world, const ApiCall& call) {
    const std::string number = json::getString(call.param, "device_no");
    const std::string uuid = json::getString(call.param, "uuid");
    // One of the two is enough. With neither, all such devices would hash alike and share one
    // account.
    if (number.empty() && uuid.empty()) return Flag::MissingParameter;
    // A device's identity is all that opens a guest's account, so it is not kept readable.
    const std::string device = engine::md5Hex(number + '\n' + uuid);

    auto account = world.ledger.findByDevice(device);
    if (!account) {
        Account guest = newAccount(world);
        guest.device = device;
        // `create` may fail and leave `account` empty, which the last line reports as
        // `RegistrationFailed`.
        account = world.ledger.create(guest);
    }
    return account ? signIn(world, account->uid, kGuestLogin) : Flag::RegistrationFailed;
}

/// Only a suggestion: the account comes to be when the player registers it.
ApiReply issueAccount(World& world) {
    std::string username;
    // Draws again for as long as the name belongs to an account.
    do {
        username = fmt::format("niu{}", world.random.between(100'000, 999'999));
    } while (world.ledger.findByUsername(username));
    return result(kDone, {{"username", username}, {"password", engine::randomHex(4)}});
}

}  // namespace

void installSignIn(World& world) {
    // `insert` leaves a switch that already has a value as it is, whereas the loop below sets its
    // switches to 1 regardless.
    world.switches.insert(std::begin(kSwitches), std::end(kSwitches));
    // The games' names double as switch names, and `miniGameInfo` looks them up by the same
    // `rules.name`.
    for (const char* name : {"yuleopen", kFruitRules.name, kHorseRules.name, kDragonTigerRules.name})
        world.switches[name] = 1;
    // These calls come from players who have no key yet, so they are added with `addOpen`, and
    // their handlers do not read `call.account`.
    world.api.addOpen("Login.guest", [&world](const ApiCall& call) { return signInGuest(world, call); });
    world.api.addOpen("Register.issuedAccount", [&world](const ApiCall&) { return issueAccount(world); });
}

// Fills in the values but stores nothing. The caller adds what identifies the player, as
// `signInGuest` does with `device`, and passes the result to `Ledger::create`.
Account newAccount(World& world) {
    Account account;
    account.nickname = fmt::format("游客{}", world.random.between(1000, 9999));
    account.sex = world.random.chance(0.5) ? kMale : kFemale;
    // Comes after the sex has been drawn, because the face is chosen to match it.
    account.picture = world.crowd.anyFace(account.sex);
    account.coins = kStartingCoins;
    account.horns = kStartingHorns;
    account.tips = kStartingTips;
    return account;
}

ApiReply signIn(World& world, int uid, LoginKind kind) {
    const int today = world.clock.today();
    bool firstToday = false;
    const auto account = world.ledger.update(
        uid, [&](Account& changed) { firstToday = std::exchange(changed.signInDay, today) != today; });
    if (!account) return Flag::LookupFailed;

    Json::Value reply = playerKeys(world, *account);
    reply["mtkey"] = world.api.issueKey(uid);
    reply["sid"] = kind;
    reply["todayFirst"] = firstToday ? 1 : 0;
    addHouseKeys(world, reply);
    // Hooks run last, in the order of their installation, because they may read keys set above,
    // such as "todayFirst". The account's figures are already in the reply by then, so a hook that
    // changes an account must also correct the reply.
    for (const auto& hook : world.signInHooks) hook(*account, reply);
    return reply;
}

}  // namespace practice
