#pragma once

namespace practice {

class World;

/// The coin safe and its password.
void installSafe(World& world);

}  // namespace practice
