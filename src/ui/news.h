#pragma once

#include <functional>
#include <string>

namespace niu {

struct hasNewsMsg;
struct PushSpeakerMsg;

// How any scene tells the player what the servers say about them, or to everybody.

inline constexpr char kKickedOutText[] = "您的账号在别处登录,现在退出";

/// Lights the feedback dot when a push says that the player's feedback was answered; false for any other
/// news.
bool noteNews(const hasNewsMsg& push);
/// The same, and tells the player.
bool showNews(const hasNewsMsg& push);

/// Shows the line in a marquee of its own, and keeps it for the horn popup's history.
void showLoudspeakerLine(const PushSpeakerMsg& line);

/// The dialog for an account that has logged in elsewhere; its one button calls `leave`.
void showKickedOut(std::function<void()> leave);

/// What a banned player is told in place of a game.
std::string banNotice();

}  // namespace niu
