/*
 * Resolves the colour names used by drawings into SVG paints and supplies the definitions those
 * paints need. The constructor indexes the definitions by id; paint then yields references such as
 * "url(#id)", and definitionsFor later finds them in the finished drawing. Blends are not stored
 * anywhere: their id alone is enough to rebuild the gradient.
 */
#include "materials.h"

#include <fmt/format.h>
#include <pango/pango.h>

#include <set>

namespace bake {
namespace {

// A blend's id spells out its colours: "blend-ff0000-880000".
const std::string kBlend = "blend";

std::string between(const std::string& text, size_t at, const std::string& opening, char closing) {
    at += opening.size();
    return text.substr(at, text.find(closing, at) - at);
}

std::optional<std::string> toHex(const std::string& colour, double brightness = 1) {
    PangoColor c;
    if (!pango_color_parse(&c, colour.c_str())) return std::nullopt;
    // Pango's channels have 16 bits, and 65535 / 257 is 255. A brightness of 0.52 makes that 132,
    // or 84 in hex.
    const auto channel = [&](int value) { return int(value / 257 * brightness); };
    return fmt::format("{:02x}{:02x}{:02x}", channel(c.red), channel(c.green), channel(c.blue));
}

std::string blendDefinition(const std::string& id) {
    const Words parts = split(id, '-');
    std::string stops;
    // Three colours give four parts and the offsets 0, 0.5 and 1. At least two colours are needed,
    // which paint ensures.
    for (size_t i = 1; i < parts.size(); ++i) {
        stops +=
            fmt::format(R"(<stop offset="{}" stop-color="#{}"/>)", (i - 1.0) / (parts.size() - 2), parts[i]);
    }
    return fmt::format(R"(<linearGradient id="{}" x2="0" y2="1">{}</linearGradient>)", id, stops);
}

}  // namespace

Materials::Materials(const std::string& svg) {
    const std::string opening = " id=\"";
    for (const auto& line : split(svg, '\n')) {
        const size_t at = line.find(opening);
        // Stores the whole line, so a definition must fit on one line.
        if (at != std::string::npos) definitions_[between(line, at, opening, '"')] = line;
    }
}

std::string Materials::paint(const std::string& colour, Fault& fault) const {
    if (has(colour)) return "url(#" + colour + ")";
    const bool isHex = colour.starts_with('#') && colour.find(':') == std::string::npos;
    if (isHex || colour == "none" || colour.ends_with(')')) return colour;
    std::string id = kBlend;
    const Words stops = split(colour, ':');
    for (const auto& stop : stops) {
        const auto hex = toHex(stop);
        if (!hex) fault.set("unknown colour or material '" + stop + "'");
        id += "-" + hex.value_or("");
    }
    // A single colour name was parsed only to catch misspellings.
    return stops.size() == 1 ? colour : "url(#" + id + ")";
}

std::string Materials::edge(const std::string& colour) const {
    // The last stop is the bottom one: "#f00:#800" gives 880000, darkened to 460000.
    std::string last = split(colour, ':').back();
    if (has(colour)) {
        const std::string opening = "stop-color=\"";
        const auto& definition = definitions_.at(colour);
        const size_t at = definition.rfind(opening);
        if (at != std::string::npos) last = between(definition, at, opening, '"');
    }
    return "#" + toHex(last, 0.52).value_or("2a1206");
}

std::string Materials::definitionsFor(const std::string& drawing) const {
    const std::string opening = "url(#";
    std::set<std::string> seen;
    std::string text = drawing;
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        const std::string id = between(text, at, opening, ')');
        if (!seen.insert(id).second) continue;
        // The text grows while it is searched, so a definition's own references are found too. The
        // set stops repeats and cycles.
        if (has(id)) text += definitions_.at(id);
        if (id.starts_with(kBlend + "-")) text += blendDefinition(id);
    }
    return text.substr(drawing.size());
}

}  // namespace bake
