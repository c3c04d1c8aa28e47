/*
 * Puts together the features of the practice world by handing the same World to each of them in a
 * fixed order. Some are free functions that register their handlers on it, others are classes set
 * up through World::install.
 */
#include "practice/accounts/accounts.h"
#include "practice/api/daily.h"
#include "practice/api/help_desk.h"
#include "practice/api/pages.h"
#include "practice/api/profile.h"
#include "practice/api/promotions.h"
#include "practice/api/ranks.h"
#include "practice/api/sign_in.h"
#include "practice/api/wallet.h"
#include "practice/core/verbs.h"
#include "practice/dragontiger/dragon_tiger_game.h"
#include "practice/five_seat/five_seat_game.h"
#include "practice/flip_slot/flip_slot.h"
#include "practice/fruit/fruit_game.h"
#include "practice/hall/announcer.h"
#include "practice/hall/horn.h"
#include "practice/horse/horse_game.h"
#include "practice/hundred/hundred_game.h"
#include "practice/shop/exchange.h"
#include "practice/shop/pay_centre.h"
#include "practice/shop/safe.h"
#include "practice/world.h"

namespace practice {

// Server runs this as the last step of its start, after the ledger is open. That order matters:
// installExchange and PayCentre create their tables in the ledger's database as soon as they are
// installed.
void installModules(World& world) {
    installVerbs(world);
    installPages(world);
    installSignIn(world);
    world.install<Accounts>();
    installProfile(world);
    installDaily(world);
    installRanks(world);
    world.install<HelpDesk>();
    installHorn(world);
    installWallet(world);
    world.install<PayCentre>();
    installExchange(world);
    installSafe(world);
    world.install<five_seat::FiveSeatGame>();
    installPromotions(world);
    world.install<FlipSlot>();
    world.install<FruitGame>();
    world.install<HorseGame>();
    world.install<Announcer>();
    world.install<DragonTigerGame>();
    world.install<HundredGame>();
}

}  // namespace practice
