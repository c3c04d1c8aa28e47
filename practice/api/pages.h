#pragma once

namespace practice {

class World;

/// The web pages that the client opens, and the stock pictures.
void installPages(World& world);

}  // namespace practice
