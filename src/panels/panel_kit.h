#pragma once

#include "ui/forms.h"

// Small pieces that several of the player's panels share.
namespace niu {

/// The close button's place on forms and on panels with tabs.
inline constexpr Vec2 kFormCloseInset{20, 10};

/// Questions and titles in a log.
inline constexpr Color kLogGreen{86, 212, 132};
/// The type of loudspeaker line that is drawn white.
inline constexpr short kWhiteLine = 2;

inline constexpr size_t kLongestAccount = 18;
inline constexpr size_t kLongestPassword = 16;
inline constexpr char kAccountRuleHint[] = "请输入账号(字符数字下划线3-18个字符)";

/// The action, after the sound of a button.
std::function<void()> withClick(std::function<void()> action);

/// Lays a dark well over a tan page, for the pale lines of a log to stand on.
Widget* addReadingWell(Node* page);

/// Keeps a login for the next automatic sign-in.
void storeLogin(int kind, const std::string& account, const std::string& password);

/// Pushes the shop over the running scene, without a slide.
void toshop();

}  // namespace niu
