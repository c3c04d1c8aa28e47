#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace niu {

/// What the QQ login needs of the layers above it; set at launch.
struct QQLoginHooks {
    std::function<void(const std::string& text)> showBusy = [](auto&) {};
    std::function<void()> removeBusy = [] {};
    std::function<void(const std::string& text)> showToast = [](auto&) {};
    /// Lets the scene on screen hear the answer to the sign-in of that number.
    std::function<void(uint64_t number)> forScene = [](uint64_t) {};
};
QQLoginHooks& qqLoginHooks();

/// Asks the host to sign in with QQ (`localInfo::loginQQ`), with the answer that it gave last time, or with
/// none for a fresh sign-in.
void askQQSignIn(const std::string& storedAnswer);

/// Takes the host's answer to `askQQSignIn`: stores it and signs in with it, so that the scene on screen gets
/// a "Login.account" reply. An answer that names no player fails and forgets the login kind. An answer to a
/// sign-in that a newer one has overtaken does nothing.
void onQQAnswer(const std::string& text);

}  // namespace niu
