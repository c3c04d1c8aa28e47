#pragma once

#include "app/prelude.h"
#include "engine/scene/layer.h"
#include "services/device_params.h"

namespace niu {

/// The parameters of a guest's sign-in, to which an account's adds its name and password.
Json::Value guestParams();

/// Writes the data of a sign-in reply into the player's record, the global state and the server table. With
/// `guestVariant` the account name stays as it is.
void applySignInReply(const Json::Value& data, bool guestVariant);

/// Takes a successful sign-in in, and gives the top lobby for the caller to show.
Scene* lobbyAfterSignIn(const Json::Value& data, bool guestVariant);

}  // namespace niu
