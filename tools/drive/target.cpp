/*
 * Turns a word of a script into something on screen. A point stands for itself; other words are
 * matched against what is drawn, by picture or by piece of text. An ordinal then picks one match.
 */
#include "tools/drive/target.h"

#include "engine/core/numbers.h"

namespace drive {

using namespace engine;

std::optional<Vec2> parsePoint(const std::string& word) {
    Vec2 point;
    char rest = 0;
    // The extra %c catches leftovers: "12,30x" converts three items, not two, and is no point.
    if (std::sscanf(word.c_str(), "%f,%f%c", &point.x, &point.y, &rest) != 2) return std::nullopt;
    return point;
}

std::string unquoted(const std::string& word) {
    return word.size() >= 2 && word.front() == '"' && word.back() == '"' ? word.substr(1, word.size() - 2)
                                                                         : word;
}

std::optional<Drawn> findTarget(const std::string& word) {
    if (const auto point = parsePoint(word)) return Drawn{{}, {*point, {}}, nullptr};

    // A closing quote means there is no ordinal, so "#5" in quotes is plain text.
    const size_t mark = word.ends_with('"') ? std::string::npos : word.rfind('#');
    const std::string name = word.substr(0, mark);
    const int64_t ordinal = mark == std::string::npos ? 1 : leadingNumber(word.substr(mark + 1));

    std::vector<Drawn> matches = inspectScreen();
    std::erase_if(matches, [&, piece = unquoted(name)](const Drawn& drawn) {
        return name.starts_with('"') ? drawn.appearance.text.find(piece) == std::string::npos
                                     : drawn.appearance.picture != name;
    });
    // With three matches, #2 gives index 1 and #-1 index 2; #0 gives -1, so nothing.
    const int64_t index = ordinal < 0 ? std::ssize(matches) + ordinal : ordinal - 1;
    if (index < 0 || index >= std::ssize(matches)) return std::nullopt;
    return matches[index];
}

}  // namespace drive
