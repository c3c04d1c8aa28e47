/*
 * Runs a card slot: a bet buys a hand, up to three paid changes swap single cards, and a
 * settlement pays what the hand is worth. The open game lives in the player's row of flip_games,
 * which requests load afresh, so the row's existence is what makes a game open. charge() moves
 * coins and writes the row in one transaction; pay() moves coins and deletes it. Apart from the
 * world, the queue of rigged cards is the one thing kept in memory between requests.
 */
#include "practice/flip_slot/flip_slot.h"

#include <fmt/format.h>

namespace practice {

using namespace flipSlot;

namespace {

constexpr char kSwitch[] = "flipslot";

// Two refusals share -1, so its meaning depends on the method: getConfig means another game, bet
// and changeCard mean too few coins.
enum Refusal { kCannotPay = -1, kInAnotherGame = -1, kBadStake = -2 };
enum Status { kOpen = 1, kSettled = 4 };

bool holds(const Cards& cards, int card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

/// Two lines of four.
std::string oddsText() {
    std::string text;
    for (size_t i = 0; const Payout& payout : kPayouts) {
        // With eight payouts the line break comes before index 4; the other entries are parted by
        // wide spaces.
        if (i > 0) text += i == std::size(kPayouts) / 2 ? "\n" : "　　";
        text += fmt::format("{} ×{}", payout.name, payout.percent / 100.0);
        ++i;
    }
    return text;
}

std::string costsText() {
    // The separator carries the percent sign between fees and the format string adds the last one:
    // 80%、90%、100%.
    return fmt::format("三次换牌依次收取下注额的 {}%", fmt::join(kChangeFees, "%、"));
}

}  // namespace

FlipSlot::FlipSlot(World& world) : world_(world) {
    world.ledger.database().run(
        "CREATE TABLE IF NOT EXISTS flip_games (uid INTEGER PRIMARY KEY, stake INTEGER, betSum INTEGER, "
        "changes INTEGER, hand TEXT)");
    // Turning this off stops new bets, while changeCard and settlement do not look at it, so open
    // games can still be finished.
    world.switches[kSwitch] = 1;
    world.api.add("Slots.getConfig", std::bind_front(&FlipSlot::getConfig, this));
    world.api.add("Slots.bet", std::bind_front(&FlipSlot::bet, this));
    world.api.add("Slots.changeCard", std::bind_front(&FlipSlot::changeCard, this));
    world.api.add("Slots.settlement", std::bind_front(&FlipSlot::settlement, this));
    world.control.add("flip CARDS...", std::bind_front(&FlipSlot::rig, this));
    world.signInHooks.push_back([this](const Account& account, Json::Value& reply) {
        // If the payment fails, the reply shows the account's balance and the row stays for a
        // later try.
        if (const auto game = load(account.uid))
            reply["money"] = pay(account.uid, *game).value_or(account.coins);
    });
}

ApiReply FlipSlot::getConfig(const ApiCall& call) {
    if (world_.hall.placeOf(call.account.uid)) return result(kInAnotherGame);
    return result(kDone, {{"switch", world_.switches[kSwitch]},
                          {"costs", costsText()},
                          {"odds", oddsText()},
                          {"enterMinMoney", kStakeStep}});
}

ApiReply FlipSlot::bet(const ApiCall& call) {
    const int uid = call.account.uid;
    const int64_t stake = json::getInt64(call.param, "betMoney");
    // Whole steps of 10,000 keep the percentages free of rounding: 80% of the lowest stake is
    // exactly 8,000.
    if (stake < kStakeStep || stake > kHighestStake || stake % kStakeStep != 0) return result(kBadStake);
    // Coins that lie on a table are not to be staked a second time.
    if (world_.switches[kSwitch] != 1 || world_.hall.placeOf(uid)) return result(kFailed);
    if (call.account.coins < stake) return result(kCannotPay);
    // The old game must be paid first, since storing the new one replaces the row with the same
    // uid and its prize would be gone.
    if (const auto left = load(uid); left && !pay(uid, *left)) return result(kFailed);

    OpenGame game{.stake = stake};
    // The hand fills up while it is being dealt, so draw() sees the cards dealt so far and does
    // not repeat them.
    for (niu::cardCode& card : game.hand) card = draw(game.hand);
    const auto coins = charge(uid, stake, game);
    if (!coins) return result(kFailed);

    Json::Value reply = describe(game, *coins);
    for (int i = 0; i < niu::kHandSize; ++i) reply["cardInfo"][fmt::format("c{}", i + 1)] = int{game.hand[i]};
    return reply;
}

// Swaps one card, named by its code, for a fee. The old card is still in the hand while the new
// one is drawn, so it cannot come straight back.
ApiReply FlipSlot::changeCard(const ApiCall& call) {
    auto game = load(call.account.uid);
    if (!game) return result(kFailed, {{"status", kSettled}});
    const auto place = std::find(game->hand.begin(), game->hand.end(), json::getInt(call.param, "unsetCard"));
    // The count is tested before it indexes kChangeFees: after three changes it is 3 and a fourth
    // is refused.
    if (place == game->hand.end() || game->changes >= kChangeFees.size() ||
        world_.hall.placeOf(call.account.uid))
        return result(kFailed, {{"status", kOpen}});
    // The game's own stake counts, whatever the request says.
    const int64_t fee = game->stake * kChangeFees[game->changes++] / 100;
    // The change has been counted in the local copy alone, so returning here leaves the stored
    // game as it was.
    if (call.account.coins < fee) return result(kCannotPay);

    *place = draw(game->hand);
    const auto coins = charge(call.account.uid, fee, *game);
    if (!coins) return result(kFailed, {{"status", kOpen}});
    Json::Value reply = describe(*game, *coins);
    reply["newCard"] = int{*place};
    return reply;
}

ApiReply FlipSlot::settlement(const ApiCall& call) {
    const auto game = load(call.account.uid);
    if (!game) return result(kFailed, {{"status", kSettled}});
    const auto coins = pay(call.account.uid, *game);
    // A failed payment leaves the row in place, hence the open status, and settlement can be asked
    // for again.
    if (!coins) return result(kFailed, {{"status", kOpen}});
    return result(
        kDone,
        {{"rewardMoney", game->prize()}, {"betSum", game->betSum}, {"status", kSettled}, {"money", *coins}});
}

// Collects the codes apart from rigged_, so one bad word leaves the earlier queue untouched. An
// accepted list replaces that queue rather than extending it.
ControlResult FlipSlot::rig(const Arguments& cards) {
    std::deque<niu::cardCode> codes;
    for (const std::string& word : cards.words) {
        codes.push_back(parseCard(word));
        if (codes.back() == 0) return ControlResult::error("not a card: " + word);
    }
    rigged_ = std::move(codes);
    return {};
}

std::optional<FlipSlot::OpenGame> FlipSlot::load(int uid) {
    auto row = world_.ledger.database().query(
        "SELECT stake, betSum, changes, hand FROM flip_games WHERE uid = ?", uid);
    if (!row.next()) return std::nullopt;
    // The columns are selected in the order of OpenGame's first three fields.
    OpenGame game{row.number(0), row.number(1), static_cast<size_t>(row.number(2))};
    const std::string cards = row.text(3);
    // The hand is stored as one char per card; a shorter text leaves the remaining cards at zero.
    std::copy_n(cards.begin(), std::min(cards.size(), game.hand.size()), game.hand.begin());
    return game;
}

std::optional<int64_t> FlipSlot::charge(int uid, int64_t price, const OpenGame& game) {
    Database& database = world_.ledger.database();
    Transaction transaction(database);
    const auto coins = world_.ledger.addCoins(uid, -price);
    const std::string cards(game.hand.begin(), game.hand.end());
    // The row is inserted by a bet and overwritten by a change. The new betSum goes into the row,
    // not into `game`: a stake of 10,000 and a first change at 80% store 18,000.
    const bool stored =
        coins && database.run("REPLACE INTO flip_games VALUES (?, ?, ?, ?, ?)", uid, game.stake,
                              game.betSum + price, static_cast<int64_t>(game.changes), cards);
    return stored && transaction.commit() ? coins : std::nullopt;
}

// Credit and deletion share a transaction so that a prize cannot be paid twice. A hand worth
// nothing is closed in the same way, with 0 coins added.
std::optional<int64_t> FlipSlot::pay(int uid, const OpenGame& game) {
    Database& database = world_.ledger.database();
    Transaction transaction(database);
    const auto coins = world_.ledger.addCoins(uid, game.prize());
    const bool closed = coins && database.run("DELETE FROM flip_games WHERE uid = ?", uid);
    return closed && transaction.commit() ? coins : std::nullopt;
}

niu::cardCode FlipSlot::draw(const Hand& hand) {
    for (;;) {
        niu::cardCode card = world_.random.pick(niu::GameLogic::m_cbCardListData);
        // Rigged cards go before random ones. One that the hand already holds is used up and
        // skipped, and the loop takes the next.
        if (!rigged_.empty()) {
            card = rigged_.front();
            rigged_.pop_front();
        }
        if (!holds(hand, card)) return card;
    }
}

// Common reply of bet and changeCard. rewardMoney is what the hand would bring if it were settled
// now.
Json::Value FlipSlot::describe(const OpenGame& game, int64_t coins) {
    return result(kDone, {{"cardType", int{typeOf(game.hand)}},
                          {"rewardMoney", game.prize()},
                          {"status", kOpen},
                          {"money", coins}});
}

}  // namespace practice
