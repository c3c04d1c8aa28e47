#pragma once

namespace practice {

class World;

/// The announcements and the reward for signing in day after day.
void installDaily(World& world);

}  // namespace practice
