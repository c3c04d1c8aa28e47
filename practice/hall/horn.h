#pragma once

namespace practice {

class World;

/// The players' own loudspeaker lines, which cost a horn each.
void installHorn(World& world);

}  // namespace practice
