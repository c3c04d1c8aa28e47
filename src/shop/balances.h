#pragma once

#include "app/prelude.h"

// Copies balances from the API's replies into the player's record, and announces the change.
namespace niu {

/// From an accepted "Clientbase.getGameInfo".
void takeGameInfo(const Json::Value& data);

/// From an accepted "Clientbase.getPayInfo", which can start a VIP period but never ends one.
void takeDelivery(const Json::Value& data);

}  // namespace niu
