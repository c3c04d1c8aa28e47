#pragma once

#include "app/prelude.h"
#include "services/http_req.h"

// Copies balances from the API's replies into the player's record, and announces the change.
namespace niu {

/// The coins of a reply ("money"), which most replies about the balances carry alone.
void takeCoins(const Json::Value& data);

/// From an accepted "Clientbase.loginReward", whose coins count only when there are some.
void takeRewardCoins(const Json::Value& data);

/// From an accepted "Clientbase.getGameInfo".
void takeGameInfo(const Json::Value& data);

/// From an accepted "Clientbase.getPayInfo", which can start a VIP period but never ends one.
void takeDelivery(const Json::Value& data);

/// Asks for a bankrupt player's free coins, of which a day has only so many.
inline constexpr char kReliefMethod[] = "Clientbase.getBankruptReward";
inline constexpr int kReliefUsedUp = -2;

/// From a `kReliefMethod` that was granted. It announces the coins to the player only.
void takeReliefCoins(const Json::Value& data);

/// From an accepted "Bank.saveMoney" or "Bank.getMoney": the coins in hand and in the safe.
void takeSafeBalances(const Json::Value& data);

/// From an accepted "Exchangemanger.createExtOrder": the coins and coupons left.
void takeExchangeBalances(const Json::Value& data);

/// For a reply whose asker is gone (`kOrphanedReply`): copies the balances that its handler would have
/// copied into the player's record, and announces them, so that every screen shows what the server holds.
/// Nothing for a method whose reply carries no balances, or for a refusal.
void keepOrphanedBalances(const httpRspMsg& reply);

}  // namespace niu
