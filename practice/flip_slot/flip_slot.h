#pragma once

#include <deque>

#include "practice/flip_slot/pay_table.h"
#include "practice/world.h"

namespace practice {

/// The four "Slots." methods. An open game is kept in the ledger's file, so a prize is never lost: one that
/// was left behind is paid at the player's next bet or sign-in.
class FlipSlot {
public:
    explicit FlipSlot(World& world);

private:
    struct OpenGame {
        int64_t stake = 0;
        int64_t betSum = 0;  ///< The stake and the fees.
        size_t changes = 0;
        flipSlot::Hand hand{};

        int64_t prize() const { return stake * flipSlot::percentFor(hand) / 100; }
    };

    ApiReply getConfig(const ApiCall& call);
    ApiReply bet(const ApiCall& call);
    ApiReply changeCard(const ApiCall& call);
    ApiReply settlement(const ApiCall& call);
    ControlResult rig(const Arguments& cards);

    std::optional<OpenGame> load(int uid);
    /// Takes `price` from the player and stores the game, or does neither; gives the new balance.
    std::optional<int64_t> charge(int uid, int64_t price, const OpenGame& game);
    /// Pays the prize and closes the game, or does neither; gives the new balance.
    std::optional<int64_t> pay(int uid, const OpenGame& game);
    /// Any card that the hand does not hold.
    niu::cardCode draw(const flipSlot::Hand& hand);
    static Json::Value describe(const OpenGame& game, int64_t coins);

    World& world_;
    std::deque<niu::cardCode> rigged_;
};

}  // namespace practice
