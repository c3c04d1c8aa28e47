#pragma once

#include "engine/core/geometry.h"
#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/ref.h"
#include "engine/core/strings.h"

/// The game client. It is written in the engine's terms throughout, and so uses them unqualified.
namespace niu {

using namespace engine;

/// This game's number among the operator's games, and the kind of client that it is.
inline constexpr int kGameId = 4;
inline constexpr int kClientType = 1;

}  // namespace niu
