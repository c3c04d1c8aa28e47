#pragma once

#include "app/prelude.h"
#include "engine/core/broadcast.h"

namespace niu {

/// The application went to the background, or came back.
inline constexpr Broadcast<> kPause{"onPause"};
inline constexpr Broadcast<> kResume{"onResume"};

/// The player's own record changed: balances or profile, or the picture.
inline constexpr Broadcast<> kUpdateMyInfo{"updatemyinfo"};
inline constexpr Broadcast<> kUpdatePic{"updatepic"};

}  // namespace niu
