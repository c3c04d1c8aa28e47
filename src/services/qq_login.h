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

/// Takes the host's answer to `localInfo::loginQQ`: stores it and signs in with it, so that the scene on
/// screen gets a "Login.account" reply. An answer that names no player fails and forgets the login kind.
void onQQAnswer(const std::string& text);

}  // namespace niu
