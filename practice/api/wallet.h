#pragma once

namespace practice {

class World;

/// Bankruptcy relief, and VIP days for coins.
void installWallet(World& world);

}  // namespace practice
