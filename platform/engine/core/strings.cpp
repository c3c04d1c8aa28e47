/*
 * Splits text into UTF-8 characters, and repairs and shortens text on top of that split. A bad
 * byte costs one step, so the walk goes on behind it. Formatting and the address check stand
 * apart.
 */
#include "engine/core/strings.h"

#include <strings.h>

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kReplacement = "\uFFFD";

/// The length of the well-formed character that the text starts with, or 0.
size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return lead != 0;
    const size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size()) return 0;

    // Keeps the lead byte's payload bits: 0xC3 0xA9 has length 2, so 0xC3 & 0x1F gives 3, and 3 <<
    // 6 | 0x29 gives 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // Indexed by length, to refuse overlong forms: 0xC0 0x80 decodes to 0, below 0x80.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kSmallest[length] || code > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

std::string formattedWith(std::string_view format, fmt::printf_args arguments) {
    try {
        return fmt::vsprintf(fmt::string_view(format), arguments);
    } catch (const fmt::format_error&) {
        return std::string(format);
    }
}

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const size_t length = characterLength(text);
        // The views point into the caller's text, which must outlive them.
        result.push_back(length ? text.substr(0, length) : kReplacement);
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return result;
}

std::string validUtf8(std::string_view text, size_t limit) {
    std::string result;
    for (const auto character : characters(text)) {
        if (limit-- == 0) break;
        result += character;
    }
    return result;
}

bool isWebAddress(std::string_view text) {
    const auto startsWith = [&](std::string_view scheme) {
        return text.size() > scheme.size() && strncasecmp(text.data(), scheme.data(), scheme.size()) == 0;
    };
    // A bare scheme fails. Bytes compare unsigned, or non-ASCII ones could count as control
    // characters.
    return (startsWith("http://") || startsWith("https://")) &&
           std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < ' '; });
}

}  // namespace engine
