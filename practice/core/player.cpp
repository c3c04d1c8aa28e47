/*
 * Tells computer players from accounts by their id alone and packs a player's statistics into JSON
 * text for table messages.
 */
#include "practice/core/player.h"

#include "engine/core/json.h"
#include "practice/ledger/ledger.h"

namespace practice {

bool Player::isComputer() const {
    return !Ledger::isAccount(uid);
}

// Losses are not stored but worked out, so wins must not exceed games: 100 games with 45 wins give
// 55.
std::string Player::profileJson() const {
    return engine::json::write(engine::json::object({{"uid", uid},
                                                     {"sex", sex},
                                                     {"vip", vip},
                                                     {"picUrl", picUrl},
                                                     {"sum", games},
                                                     {"win", wins},
                                                     {"loseTimes", games - wins},
                                                     {"gemticket", coupons},
                                                     {"tips", tips}}));
}

}  // namespace practice
