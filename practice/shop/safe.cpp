/*
 * Registers four API methods that keep a second, password-protected coin balance in a player's
 * account. Each handler is bound to the shared world, checks the call against the caller's account
 * and answers with a refusal code or a ledger change. Both password methods end in storePassword
 * and both transfers in moveToSafe, so the handlers must finish their own checks before calling
 * these.
 */
#include "practice/shop/safe.h"

#include "engine/core/numbers.h"
#include "practice/ledger/password.h"
#include "practice/world.h"

namespace practice {
namespace {

// Counts bytes and not characters: 22 characters of three bytes each make 66 and are refused.
constexpr size_t kLongestPasswordBytes = 64;

// The two directions number their refusals separately: -3 means a stake other than the bank's on a
// deposit, but the banker's on a withdrawal.
enum DepositRefusal { kNoVip = -1, kNotIdle = -3, kDepositByBanker = -4 };
enum WithdrawalRefusal { kBetting = -2, kWithdrawalByBanker = -3 };

ApiReply storePassword(World& world, int uid, const std::string& password) {
    if (password.empty() || password.size() > kLongestPasswordBytes) return result(kFailed);
    const std::string hash = hashPassword(password);
    return result(world.ledger.update(uid, [&](Account& account) { account.safePasswordHash = hash; })
                      ? kDone
                      : kFailed);
}

// An empty hash means that no safe exists yet, so a second call fails instead of replacing the
// password.
ApiReply createSafe(World& world, const ApiCall& call) {
    if (world.ledger.vipDays(call.account) == 0 || !call.account.safePasswordHash.empty())
        return result(kFailed);
    return storePassword(world, call.account.uid, json::getString(call.param, "bankPWD"));
}

ApiReply changePassword(World& world, const ApiCall& call) {
    if (!checkPassword(json::getString(call.param, "oldPWD"), call.account.safePasswordHash))
        return result(kFailed);
    return storePassword(world, call.account.uid, json::getString(call.param, "newPWD"));
}

/// A negative amount comes out of the safe. The ledger refuses to overdraw either side.
ApiReply moveToSafe(World& world, int uid, int64_t amount) {
    // With 500 coins in hand and 200 in the safe, an amount of -50 leaves 550 and 150.
    const auto moved = world.ledger.update(uid, [amount](Account& account) {
        account.coins = engine::saturatingSub(account.coins, amount);
        account.safeCoins = engine::saturatingAdd(account.safeCoins, amount);
    });
    if (!moved) return result(kFailed);
    return result(kDone, {{"money", moved->coins}, {"freezemoney", moved->safeCoins}});
}

ApiReply deposit(World& world, const ApiCall& call) {
    const int64_t amount = json::getInt64(call.param, "money");
    // The sign must be tested here, because moveToSafe would take a negative amount as a
    // withdrawal, for which this method asks no password.
    if (amount <= 0 || call.account.safePasswordHash.empty()) return result(kFailed);
    if (world.ledger.vipDays(call.account) == 0) return result(kNoVip);
    if (const Stake stake = world.hall.stakeOf(call.account.uid); stake != Stake::None)
        return result(stake == Stake::Bank ? kDepositByBanker : kNotIdle);
    return moveToSafe(world, call.account.uid, amount);
}

// VIP days are not checked, so coins stay within reach after they run out. The reason for a stake
// refusal travels under "data" beside kFailed, whereas a deposit returns it as the result itself.
ApiReply withdraw(World& world, const ApiCall& call) {
    const int64_t amount = json::getInt64(call.param, "money");
    if (amount <= 0 || !checkPassword(json::getString(call.param, "bankPWD"), call.account.safePasswordHash))
        return result(kFailed);
    if (const Stake stake = world.hall.stakeOf(call.account.uid); stake != Stake::None)
        return result(kFailed, {{"data", stake == Stake::Bank ? kWithdrawalByBanker : kBetting}});
    return moveToSafe(world, call.account.uid, -amount);
}

}  // namespace

void installSafe(World& world) {
    world.api.add("Bank.create", std::bind_front(createSafe, std::ref(world)));
    world.api.add("Bank.resetPassword", std::bind_front(changePassword, std::ref(world)));
    world.api.add("Bank.saveMoney", std::bind_front(deposit, std::ref(world)));
    world.api.add("Bank.getMoney", std::bind_front(withdraw, std::ref(world)));
}

}  // namespace practice
