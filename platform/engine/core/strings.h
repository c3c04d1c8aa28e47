#pragma once

#include <fmt/printf.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string formattedWith(std::string_view format, fmt::printf_args arguments);

/// Type-safe printf. A format that does not fit its arguments comes back as it is.
template <class... Args>
std::string formatted(std::string_view format, const Args&... arguments) {
    return formattedWith(format, fmt::make_printf_args(arguments...));
}

/// The UTF-8 characters of a text, with U+FFFD for each byte that belongs to none (and for a zero byte).
std::vector<std::string_view> characters(std::string_view text);

/// The text with its bad bytes replaced, cut after `limit` characters.
std::string validUtf8(std::string_view text, size_t limit = std::string::npos);

/// Whether the text is an http or https address without control characters.
bool isWebAddress(std::string_view text);

}  // namespace engine
