#pragma once

namespace practice {

class World;

/// The nickname, the sex and the uploaded picture.
void installProfile(World& world);

}  // namespace practice
