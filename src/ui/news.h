#pragma once

namespace niu {

struct hasNewsMsg;

/// Lights the feedback dot when a push says that the player's feedback was answered; false for any other
/// news.
bool noteNews(const hasNewsMsg& push);
/// The same, and tells the player.
bool showNews(const hasNewsMsg& push);

}  // namespace niu
