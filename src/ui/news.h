#pragma once

namespace niu {

struct hasNewsMsg;

/// Tells the player when a push says that their feedback was answered; false for any other news.
bool showNews(const hasNewsMsg& push);

}  // namespace niu
