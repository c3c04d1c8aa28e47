/*
 * Keeps the one table of screen factories, which must be filled before use, and the two ways out
 * of a session.
 */
#include "ui/navigation.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/scene/director.h"
#include "net/socket_manager.h"

namespace niu {

Navigation& navigation() {
    return immortal<Navigation>();
}

void returnToSignIn() {
    SocketManager::getInstance()->disconnect();
    globals().firstLobbyEntry = true;
    me().uid = 0;
    me().saveImg(nullptr);
    me().lobbyLoggedIn = false;
    // Comes last, so the sign-in scene is built when the uid is already 0.
    director().replaceScene(navigation().signInScene());
}

void quitApplication() {
    SocketManager::releaseSocketManager();
    director().end();
}

}  // namespace niu
