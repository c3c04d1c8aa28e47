#pragma once

#include "net/socket_manager.h"

namespace niu {

/// The connection of the dragon-tiger table: the lobby's in all but its address and its slower retries. It
/// posts the lobby connection's broadcasts, so only one of the two may exist at a time.
class DTSocketManager : public SingleConnection<DTSocketManager> {
public:
    DTSocketManager();
};

}  // namespace niu
