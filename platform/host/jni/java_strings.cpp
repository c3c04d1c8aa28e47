/*
 * Converts text between UTF-8 and the UTF-16 units of Java strings, by way of whole code points.
 * toJava decodes each character and splits those beyond 0xFFFF into a surrogate pair; fromJava
 * joins the pairs again and encodes the result.
 */
#include "host/jni/java_strings.h"

#include <vector>

#include "engine/core/strings.h"

namespace host {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateMask = 0x3FF;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

bool isAmong(char32_t surrogates, char32_t unit) {
    return (unit & ~kSurrogateMask) == surrogates;
}

// Expects one whole UTF-8 character, since the length alone picks the lead byte's payload bits:
// with three bytes, 0x7F >> 3 keeps the low four.
char32_t codePoint(std::string_view character) {
    if (character.size() == 1) return character[0];
    char32_t code = character[0] & (0x7F >> character.size());
    for (const char next : character.substr(1)) code = code << 6 | (next & 0x3F);
    return code;
}

// For 0x20AC two bytes follow, so the lead is 0xE0 | 2 and the rest are 0x82 and 0xAC.
void appendUtf8(std::string& text, char32_t code) {
    constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstPaired ? 2 : 3;
    text += static_cast<char>(kLeads[following] | code >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

}  // namespace

jstring toJava(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    for (const auto character : engine::characters(text)) {
        const char32_t code = codePoint(character);
        if (code < kFirstPaired) {
            units.push_back(code);
        } else {
            units.push_back(kHighSurrogates + ((code - kFirstPaired) >> 10));
            // The low ten bits of 0x10000 are zero, so they need no subtraction: 0x1F600 becomes
            // 0xD83D, 0xDE00.
            units.push_back(kLowSurrogates + (code & kSurrogateMask));
        }
    }
    const auto length = static_cast<jsize>(units.size());
    units.push_back(0);  // An empty vector may have no address to give.
    return env->NewString(units.data(), length);
}

std::string fromJava(JNIEnv* env, jstring text) {
    std::vector<jchar> units(text ? env->GetStringLength(text) : 0);
    if (!units.empty()) env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::string result;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        // The bounds test comes before the look at the next unit; a high half at the very end
        // falls through to the replacement.
        if (isAmong(kHighSurrogates, code) && i + 1 < units.size() && isAmong(kLowSurrogates, units[i + 1])) {
            code = kFirstPaired + ((code & kSurrogateMask) << 10 | (units[++i] & kSurrogateMask));
        } else if (isAmong(kHighSurrogates, code) || isAmong(kLowSurrogates, code)) {
            code = kReplacement;
        }
        appendUtf8(result, code);
    }
    return result;
}

}  // namespace host
