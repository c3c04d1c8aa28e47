#pragma once

namespace practice {

class World;

/// What the operator offers for download: other games with their rewards, and updates.
void installPromotions(World& world);

}  // namespace practice
