/*
 * Keeps the control verbs by name and runs one when its words fit the usage it was added with. The
 * usage text is both the pattern that fits checks and the help shown on a mismatch.
 */
#include "practice/core/control.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>
#include <sstream>

namespace practice {
namespace {

std::optional<int64_t> wholeNumber(const std::string& word) {
    int64_t number = 0;
    const char* end = word.data() + word.size();
    const auto parsed = std::from_chars(word.data(), end, number);
    // The whole word has to be a number in range, so "12x" and an empty word are refused.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
    return number;
}

bool fits(const Words& words, const Words& usage) {
    if (words.size() > usage.size() && !usage.back().ends_with("...")) return false;
    for (size_t i = 1; i < usage.size(); ++i) {
        // Only the first missing word is looked at, so optional ones must come last. For "verb N
        // [N]", "verb 5" fits and "verb" alone does not.
        if (i == words.size()) return usage[i].starts_with('[');
        const bool numeric = usage[i] == "UID" || usage[i] == "N" || usage[i] == "[N]";
        if (numeric && !wholeNumber(words[i])) return false;
    }
    return true;
}

}  // namespace

int64_t Arguments::number(size_t index) const {
    // A missing or unreadable argument reads as 0, so a verb cannot tell it from a typed 0.
    return index < size() ? wholeNumber(words[index]).value_or(0) : 0;
}

int Arguments::integer(size_t index) const {
    // Clamped rather than cut off: 3000000000 becomes INT_MAX.
    return static_cast<int>(std::clamp<int64_t>(number(index), INT_MIN, INT_MAX));
}

std::string Arguments::text(size_t index) const {
    return fmt::to_string(fmt::join(words.begin() + std::min(index, size()), words.end(), " "));
}

void Control::add(const std::string& usage, Verb verb) {
    std::istringstream stream(usage);
    const Words words(std::istream_iterator<std::string>(stream), {});
    // The usage must hold at least the verb's name. A second usage with the same name replaces the
    // first.
    verbs_[words.front()] = {words, std::move(verb)};
}

ControlResult Control::run(const Words& words) const {
    const std::string name = words.empty() ? "" : words.front();
    const auto found = verbs_.find(name);
    if (found == verbs_.end()) return ControlResult::error(fmt::format("unknown server verb \"{}\"", name));
    const Entry& entry = found->second;
    if (!fits(words, entry.usage))
        return ControlResult::error(fmt::format("usage: {}", fmt::join(entry.usage, " ")));
    // The name is dropped, so argument 0 is the word after it.
    return entry.verb({Words(words.begin() + 1, words.end())});
}

}  // namespace practice
