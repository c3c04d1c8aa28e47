#pragma once

namespace engine {

/// Makes SDL take its large blocks, the surfaces that pictures are decoded into above all, from a few
/// mappings of their own, kept for the next picture when freed. Decoding a backdrop then reuses the same warm
/// pages every time, instead of leaving holes of its size between the driver's textures. Safe to call more
/// than once and from any thread; blocks that SDL allocated before are freed as before.
void keepLargeSdlBlocksApart();

}  // namespace engine
