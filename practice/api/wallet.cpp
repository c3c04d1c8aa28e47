#include "practice/api/wallet.h"

#include "practice/world.h"

namespace practice {
namespace {

enum ReliefResult { kRelieved = 1, kNotBankrupt = -1, kUsedUp = -2 };
enum VipResult { kBought = 1, kCoinsInPlay = 0, kCannotPay = -1 };

ApiReply giveRelief(World& world, const Account& caller) {
    // Coins in the safe or on a table count, or a rich player could draw relief by putting them away.
    if (world.hall.stakeOf(caller.uid) != Stake::None) return result(kNotBankrupt);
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
    // A loss is paid from what the loser has by then, so it must not be spent first.
    if (world.hall.stakeOf(caller.uid) != Stake::None) return result(kCoinsInPlay);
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
