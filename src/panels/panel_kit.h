#pragma once

#include "services/audio_manage.h"
#include "ui/forms.h"

// Small pieces that several of the player's panels share.
namespace niu {

/// Questions and titles in a log.
inline constexpr Color kLogGreen{86, 212, 132};

inline constexpr size_t kLongestAccount = 18;
inline constexpr size_t kLongestPassword = 16;
inline constexpr char kAccountRuleHint[] = "请输入账号(字符数字下划线3-18个字符)";

/// Lays a dark well over a tan page, for the pale lines of a log to stand on.
Widget* addReadingWell(Node* page);

}  // namespace niu
