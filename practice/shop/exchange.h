#pragma once

namespace practice {

class World;

/// The goods that coupons buy, and each player's log of them.
void installExchange(World& world);

}  // namespace practice
