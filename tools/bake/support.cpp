/*
 * Small helpers for text, numbers and files, mostly thin layers over GLib. Failures come back as
 * an empty optional or are recorded in the caller's Fault.
 */
#include "support.h"

#include <fmt/format.h>
#include <glib.h>

#include <cmath>

namespace bake {

// Gives one part more than there are separators, so "a  b" split at spaces has an empty part in
// the middle and an empty text gives one empty part.
Words split(const std::string& text, char separator) {
    Words parts(1);
    for (char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

Words characters(const std::string& utf8) {
    Words result;
    for (char c : utf8) {
        // Bytes of the form 10xxxxxx continue the character before them; one at the very start
        // begins an entry of its own.
        const bool continues = (c & 0xc0) == 0x80 && !result.empty();
        if (!continues) result.emplace_back();
        result.back() += c;
    }
    return result;
}

std::string escapeXml(const std::string& text) {
    return Owned<char, g_free>(g_markup_escape_text(text.c_str(), -1)).get();
}

// The whole text has to be a finite number, with a point as decimal mark in any locale; "3x" is
// refused.
std::optional<double> parseNumber(const std::string& text) {
    char* end = nullptr;
    const double value = g_ascii_strtod(text.c_str(), &end);
    if (text.empty() || *end || !std::isfinite(value)) return std::nullopt;
    return value;
}

double toNumber(const std::string& text, Fault& fault) {
    const auto value = parseNumber(text);
    if (!value) fault.set("'" + text + "' is not a number");
    // The fallback of 1 lets callers carry on until they look at the fault.
    return value.value_or(1);
}

std::string formatNumber(double value) {
    // Rounds to six decimals. Adding 0.0 turns a negative zero into a plain one, so -1e-9 prints
    // as "0".
    return fmt::format("{:.12g}", std::round(value * 1e6) / 1e6 + 0.0);
}

std::string digest(const std::string& bytes) {
    return Owned<char, g_free>(g_compute_checksum_for_string(G_CHECKSUM_SHA1, bytes.data(), bytes.size()))
        .get();
}

std::optional<std::string> readFile(const fs::path& path) {
    char* bytes = nullptr;
    gsize size = 0;
    if (!g_file_get_contents(path.c_str(), &bytes, &size, nullptr)) return std::nullopt;
    const Owned<char, g_free> owner(bytes);
    return std::string(bytes, size);
}

void writeFile(const fs::path& path, const std::string& bytes, Fault& fault) {
    const auto flags =
        GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), bytes.size(), flags, 0666, nullptr)) {
        fault.set("cannot write " + path.string());
    }
}

}  // namespace bake
