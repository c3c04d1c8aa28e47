/*
 * Turns a composed drawing into text: a fingerprint, which leaves the inserts unset and so stays
 * cheap, or the full SVG, which draws them.
 */
#include "drawing.h"

#include <fmt/format.h>

#include "lettering.h"

namespace bake {

std::string Drawing::fingerprint() const {
    std::string text = fmt::format("{}x{}\n{}\n{}", width, height, definitions, body);
    for (const auto& insert : inserts) {
        text += fmt::format("\n{} {} {}x{}", insert.offset, insert.isEmoji, insert.width, insert.height);
        for (const auto& [key, value] : insert.settings) text += "\n" + key + "=" + value;
    }
    return text;
}

std::string Drawing::toSvg(Fault& fault) const {
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" )"
        R"(height="{}" color-interpolation-filters="sRGB"><defs>{}</defs>)",
        width, height, definitions);
    size_t done = 0;
    // Relies on the inserts being sorted by offset. With the body "<g></g>" and an insert at 3,
    // this writes "<g>", the insert, then "</g>".
    for (const auto& insert : inserts) {
        svg += body.substr(done, insert.offset - done);
        svg += insert.isEmoji ? drawEmoji(insert, fault) : drawLettering(insert, fault);
        done = insert.offset;
    }
    return svg + body.substr(done) + "</svg>";
}

}  // namespace bake
