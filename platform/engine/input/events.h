#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// The finger, in screen coordinates.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End };

}  // namespace engine
