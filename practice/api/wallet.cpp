#include "practice/api/wallet.h"

#include "practice/world.h"

namespace practice {
namespace {

enum ReliefResult { kRelieved = 1, kNotBankrupt = -1, kUsedUp = -2 };
enum VipResult { kBought = 1, kCannotPay = -1 };

ApiReply giveRelief(World& world, const Account& caller) {
    // Coins in the safe count, or a rich player could draw relief by putting them away.
    if (caller.coins >= kBankruptcyLine - caller.safeCoins) return result(kNotBankrupt);
    const int today = world.clock.today();
    const int taken = caller.reliefDay == today ? caller.reliefCount : 0;
    if (taken >= kReliefsPerDay) return result(kUsedUp);

    const auto relieved = world.ledger.update(caller.uid, [&](Account& account) {
        account.coins += kReliefCoins;
        account.reliefDay = today;
        account.reliefCount = taken + 1;
    });
    if (!relieved) return Flag::LookupFailed;
    return result(kRelieved, {{"money", relieved->coins}, {"rewardMoney", kReliefCoins}});
}

ApiReply sellVip(World& world, const Account& caller) {
    const auto buyer = world.ledger.update(caller.uid, [&](Account& account) {
        account.coins -= kVipPrice;
        world.ledger.extendVip(account, kVipDays);
    });
    if (!buyer) return result(kCannotPay);
    return result(kBought, {{"money", buyer->coins}, {"viptime", world.ledger.vipDays(*buyer)}});
}

}  // namespace

void installWallet(World& world) {
    world.api.add("Clientbase.getBankruptReward",
                  [&world](const ApiCall& call) { return giveRelief(world, call.account); });
    world.api.add("Exchange.money2vip",
                  [&world](const ApiCall& call) { return sellVip(world, call.account); });
}

}  // namespace practice
