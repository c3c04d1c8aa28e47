#pragma once

#include <functional>

#include "app/prelude.h"
#include "engine/scene/layer.h"

namespace niu {

/// What the lobby shows when it is created; every game returns with one of these.
enum lobbyType { kTopLobby = 1, kRoomsLobby = 2, kMiniGameLobby = 3, kHundredLobby = 4 };

/// The ways to screens that lie in folders above the caller's. Set at launch.
struct Navigation {
    std::function<Scene*(lobbyType)> lobbyScene;
    std::function<Scene*()> signInScene;
    std::function<Scene*()> privateLobbyScene;
    std::function<void()> showHornHistory = [] {};
};

Navigation& navigation();

/// Gives up the lobby login and the player's identity, and shows the sign-in scene without a slide.
void returnToSignIn();

/// Releases the lobby connection and ends the application.
void quitApplication();

}  // namespace niu
