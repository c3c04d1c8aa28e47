#pragma once

#include "app/prelude.h"
#include "services/http_req.h"

// What the API's accepted replies leave for the player: the balances, the rewards taken, a binding's login, a
// profile's edit, a new picture and a new password, as their handlers write them into the player's record,
// the global state and the stored login. The screens and the copy of orphaned replies share it, so that a
// reply does the same whether its screen is there or not. What a handler needs of its own request it reads
// from the reply (`httpRspMsg::asked`), and what a reply leaves belongs to the player whom its request was
// signed for: the record only while that player is signed in, the stored login only when no sign-in has
// stored a login since the request was asked for, or when the login stored now is of the account that the
// reply sets (a sign-in of that account stored only what was typed, which the reply outdates).
namespace niu {

/// The coins of a reply ("money"), which most replies about the balances carry alone.
void takeCoins(const Json::Value& data);

/// From an accepted "Clientbase.loginReward": today's reward is taken, and its coins count only when there
/// are some.
void takeLoginReward(const Json::Value& data);

/// From an accepted "Clientbase.rewardPromotion": the coins, the game whose reward it was, and the lobby no
/// longer calls for a reward.
void takePromotionReward(const httpRspMsg& reply);

/// Makes a guest's login a lasting account, in one of two ways.
inline constexpr char kBindingMethod[] = "Clientbase.guestBingding";
enum BindingType { kByName = 1, kByPhone = 2 };

/// From an accepted `kBindingMethod`: the login of the reply becomes the player's, also for the
/// next start, and the coins come with the reward.
void takeBinding(const httpRspMsg& reply);

inline constexpr char kProfileMethod[] = "Clientbase.updateUser";
/// From an accepted `kProfileMethod`: the nickname and sex that it asked for.
void takeProfile(const httpRspMsg& reply);

inline constexpr char kIconMethod[] = "Clientbase.uploadIcon";
/// From an accepted `kIconMethod`: the address of the new picture.
void takeIcon(const httpRspMsg& reply);

inline constexpr char kPasswordMethod[] = "Register.resetPassword";
/// From an accepted `kPasswordMethod`: the new password becomes the stored login's when no sign-in has stored
/// a login since the change was asked for, or when the login stored now is of the account that the change
/// concerns (`httpRspMsg::askedByAccount`).
void takeNewPassword(const httpRspMsg& reply);

/// From an accepted "Clientbase.getGameInfo".
void takeGameInfo(const Json::Value& data);

/// From an accepted "Clientbase.getPayInfo", which can start a VIP period but never ends one.
void takeDelivery(const Json::Value& data);

/// Asks for a bankrupt player's free coins, of which a day has only so many.
inline constexpr char kReliefMethod[] = "Clientbase.getBankruptReward";
inline constexpr int kReliefUsedUp = -2;

/// From a `kReliefMethod` that was granted. It announces the coins to the player only.
void takeReliefCoins(const Json::Value& data);

inline constexpr char kSafePasswordMethod[] = "Bank.create";
/// From an accepted `kSafePasswordMethod`: the safe has its password, and opens with it from now on.
void takeSafePassword();

/// From an accepted "Bank.saveMoney" or "Bank.getMoney": the coins in hand and in the safe.
void takeSafeBalances(const Json::Value& data);

/// From an accepted "Exchangemanger.createExtOrder": the coins and coupons left. The coupons of each kind
/// come with the refresh that it asks for.
void takeExchangeOrder(const Json::Value& data);

/// For a reply whose asker is gone (`kOrphanedReply`): writes what its handler would have written outside
/// its screen, into the player's record, the global state and the stored login, and announces it, so that
/// every screen shows what the server holds and the next start signs in as the server knows the player.
/// Nothing for a method that none of that concerns, or for a refusal.
void adoptOrphanedReply(const httpRspMsg& reply);

}  // namespace niu
