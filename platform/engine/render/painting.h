#pragma once

#include <functional>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class Texture;

struct PaintingThreads {
    /// Threads that paint at once, besides the caller.
    size_t painters = 1;
    /// The pixel bytes that they may paint past the texture in use: what waits in memory. The next texture is
    /// painted whatever its size.
    size_t bytesAhead = 0;
};

/// Paints each texture and hands it to `use`, in order, on the calling thread. Those that may be painted on
/// any thread are painted ahead on other threads, so that a screen full of pictures decodes on several cores
/// while the caller uploads; the others are painted by the caller, in turn.
void paintInTurn(const std::vector<const Texture*>& textures, const std::vector<float>& scales,
                 PaintingThreads threads, const std::function<void(const Texture&, const ImagePtr&)>& use);

}  // namespace engine
