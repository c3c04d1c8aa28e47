#pragma once

namespace practice {

class World;

/// The rank lists of wealth and of today's gains, in which accounts compete with the house's regulars.
void installRanks(World& world);

}  // namespace practice
