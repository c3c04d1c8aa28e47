#pragma once

#include <functional>

namespace niu {

/// The player's own quit, by the quit question or by closing the window. It ends the application as
/// `quitApplication` does, but first waits, behind the busy indicator and for 10 s at most, for the answers
/// on their way that store something for the player, such as the login of a binding, which the next start
/// signs in with. Asked again while it waits, or by the indicator's close button, it quits at once.
void quitOnceStored();

/// Whether that quit is waiting.
bool isWaitingToQuit();

/// While it lives, that quit also waits while its condition holds. For a screen whose answers store something
/// only while it is open, such as a registration, whose form signs its account in:
///
///     QuitWaitsWhile quitWaits_{[this] { return !registrations_.allSettled(); }};
class QuitWaitsWhile {
public:
    explicit QuitWaitsWhile(std::function<bool()> holds);
    ~QuitWaitsWhile();
    QuitWaitsWhile(const QuitWaitsWhile&) = delete;
    QuitWaitsWhile& operator=(const QuitWaitsWhile&) = delete;

private:
    std::function<bool()> holds_;
};

}  // namespace niu
