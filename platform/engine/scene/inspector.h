#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

/// A picture or a text that is on screen.
struct Drawn {
    Appearance appearance;
    Rect rect;  ///< The part that is not clipped away, in screen coordinates.
    Ref<Node> node;
};

/// What the running scene shows, in drawing order.
std::vector<Drawn> inspectScreen();

}  // namespace engine
