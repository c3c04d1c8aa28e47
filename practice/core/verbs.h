#pragma once

namespace practice {

class World;

/// The control verbs that belong to no game: coins, set, switch, speak and kick.
void installVerbs(World& world);

}  // namespace practice
