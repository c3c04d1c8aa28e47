/*
 * Builds the SVG body of one picture by walking its recipe, where "+" separates the layers. A
 * layer opens its groups, adds its content and closes them again; the content is lettering, an
 * emoji, another picture or a template, and the last two lead back into addLayers. Everything is
 * appended to drawing_, so the order of calls is the order of painting. Lettering and emoji are
 * only noted with their offset in the body, to be drawn later. The first fault ends the walk, and
 * the drawing is then incomplete.
 */
#include "composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace bake {
namespace {

constexpr int kDeepest = 24;
constexpr int kLargestSide = 4096;

// compose reads fill and outline with at(), which throws on a missing key, so those two must stay
// listed.
const Values kGlyphDefaults = {
    {"text", ""},        {"font", "sans"},    {"weight", "700"}, {"size", "0"},       {"fill", "#fff"},
    {"outline", "none"}, {"stroke", "0"},     {"drop", "0"},     {"align", "center"}, {"valign", "middle"},
    {"wrap", "0"},       {"leading", "1.25"}, {"spacing", "0"},  {"like", ""},        {"slant", "0"},
};

// Removes the setting as it reads it, so that whatever is left over was not asked for.
std::string take(Values& settings, const std::string& key, const std::string& otherwise = "") {
    const auto node = settings.extract(key);
    return node ? node.mapped() : otherwise;
}

}  // namespace

Drawing Composer::compose(const Entry& picture, Fault& fault) {
    const Size size = sizeOf(picture, fault);
    drawing_ = {int(size.width), int(size.height), {}, {}, {}};
    // Numbering restarts for each picture, so its ids, and with them its fingerprint, do not
    // depend on what was composed before.
    nextId_ = 0;
    addPicture(picture, fault);
    std::string references = drawing_.body;
    for (const auto& insert : drawing_.inserts) {
        // Lettering is not in the body yet, so the materials that it paints with must be looked up
        // from its settings. An emoji has neither key.
        if (!insert.isEmoji) references += insert.settings.at("fill") + insert.settings.at("outline");
    }
    drawing_.definitions = catalogue_.materials().definitionsFor(references);
    return std::move(drawing_);
}

const Entry* Composer::findPicture(const std::string& name, Fault& fault) const {
    const Entry* entry = catalogue_.find(name);
    if (entry && entry->kind == Entry::Kind::kPicture) return entry;
    fault.set("no picture is named '" + name + "'");
    return nullptr;
}

// A picture that starts with "=" has the size of its base, found by following the chain. Past
// kDeepest steps the fault set here also stops the recursion, which a loop of bases would
// otherwise keep going.
Composer::Size Composer::sizeOf(const Entry& picture, Fault& fault, int depth) const {
    const Words& recipe = picture.recipe;
    if (recipe[0] == "=" && recipe.size() > 1) {
        if (depth > kDeepest) fault.set("'" + picture.name + "' derives from itself");
        const Entry* base = findPicture(picture.scope.expand(recipe[1], fault), fault);
        return fault ? Size{} : sizeOf(*base, fault, depth + 1);
    }
    const std::string text = picture.scope.expand(recipe[0], fault);
    int width = 0, height = 0;
    char rest = 0;
    // The %c catches trailing text: "190x70" gives 2 conversions, "190x70a" gives 3 and "190"
    // gives 1. Five digits at most keep the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < 1 ||
        std::max(width, height) > kLargestSide) {
        fault.set("expected a size such as 190x70, not '" + text + "'");
        return {};
    }
    return {double(width), double(height)};
}

void Composer::addPicture(const Entry& picture, Fault& fault) {
    const Size size = sizeOf(picture, fault);
    // A recipe of "=" alone has been refused as a size by now, so words[1] exists below.
    if (fault) return;
    Scope scope = picture.scope;
    scope.values["w"] = formatNumber(size.width);
    scope.values["h"] = formatNumber(size.height);
    Words words = picture.recipe;
    if (words[0] == "=") {
        // "= base pressed" is short for "use name=base filter=pressed".
        words[1] = "name=" + words[1];
        if (words.size() > 2 && words[2] != "+" && !splitSetting(words[2])) words[2] = "filter=" + words[2];
        words.insert(words.begin() + 1, "use");
    }
    // Word 0 is the size or the "=", so the layers start at word 1.
    addLayers(words, 1, scope, picture.file.parent_path(), fault);
}

void Composer::addLayers(const Words& words, size_t first, const Scope& scope, const fs::path& folder,
                         Fault& fault) {
    // depth_ counts the nesting through both pictures and templates, so a loop that passes through
    // either is caught. There is no early return, as the decrement at the end must match.
    if (++depth_ > kDeepest) fault.set("a picture or template uses itself");
    for (auto start = words.begin() + first; !fault; ++start) {
        const auto end = std::find(start, words.end(), "+");
        if (start == end) {
            fault.set("expected a template");
        } else {
            addLayer({start, end}, scope, folder, fault);
        }
        // Here start moves to the "+" and the loop's step goes past it. A recipe that ends in "+"
        // therefore comes round once more with no words and is refused.
        if ((start = end) == words.end()) break;
    }
    --depth_;
}

void Composer::addLayer(const Words& words, const Scope& scope, const fs::path& folder, Fault& fault) {
    const std::string name = scope.expand(words[0], fault);
    Values settings = readSettings(words, 1, scope, fault);
    std::string closing = "</g>";
    // The first filter named is the outermost group, so it is applied last. All of them lie
    // outside the layer's own transform, so rotating the layer does not turn a filter's offsets.
    for (const auto& filter : split(take(settings, "filter"), ',')) {
        if (filter.empty()) continue;
        // "glow" alone is the gradient.
        const std::string id = filter == "glow" ? "halo" : filter;
        if (!catalogue_.materials().has(id)) fault.set("unknown filter '" + filter + "'");
        drawing_.body += "<g filter=\"url(#" + id + ")\">";
        closing += "</g>";
    }
    const Size size = openLayer(settings, scope, fault);
    if (fault) return;
    if (name == "use") {
        addUse(settings, size, fault);
    } else if (name == "glyphs") {
        addGlyphs(settings, size, fault);
    } else if (name == "emoji") {
        // The offset lies after the layer's opening tags and before its closing ones, so the emoji
        // gets the layer's transform and filters. As the body only grows, the inserts stay sorted
        // by offset.
        drawing_.inserts.push_back({drawing_.body.size(), true, size.width, size.height,
                                    withDefaults(settings, {{"char", ""}}, name, fault)});
    } else {
        addTemplate(name, settings, size, folder, fault);
    }
    drawing_.body += closing;
}

// Takes the universal parameters out of the settings and opens the group that applies them.
Composer::Size Composer::openLayer(Values& settings, const Scope& scope, Fault& fault) {
    const Words box = scope.evaluate(take(settings, "at", "0,0,w,h"), fault);
    if (box.size() != 4) fault.set("expected at=x,y,w,h");
    if (fault) return {};
    const auto number = [&](const std::string& key, const std::string& otherwise) {
        return toNumber(scope.evaluate(take(settings, key, otherwise), fault)[0], fault);
    };
    const double width = toNumber(box[2], fault), height = toNumber(box[3], fault),
                 inset = number("inset", "0");
    const Size size{width - 2 * inset, height - 2 * inset};
    if (size.width <= 0 || size.height <= 0) fault.set("the layer's box is empty");
    const std::string flip = take(settings, "flip");
    if (flip.find_first_not_of("xy") != std::string::npos) fault.set("expected flip=x or flip=y");
    const double scale = number("scale", "1");
    const auto along = [&](char axis) { return flip.find(axis) == std::string::npos ? scale : -scale; };
    // Moves the origin to the box's centre, turns and scales there, then steps back by half the
    // inset size. With at=10,20,100,40 and inset=5 the size is 90x30, the centre 60,40 and the
    // unscaled corner 15,25. A negative scale mirrors the layer.
    drawing_.body += fmt::format(
        R"svg(<g opacity="{}" transform="translate({} {}) rotate({}) scale({} {}) translate({} {})">)svg",
        number("opacity", "1"), toNumber(box[0], fault) + width / 2, toNumber(box[1], fault) + height / 2,
        number("rotate", "0"), along('x'), along('y'), -size.width / 2, -size.height / 2);
    return size;
}

void Composer::addUse(const Values& given, Size size, Fault& fault) {
    const Values settings = withDefaults(given, {{"name", ""}, {"stretch", "0"}}, "use", fault);
    const Entry* picture = findPicture(settings.at("name"), fault);
    if (!picture) return;
    const Size own = sizeOf(*picture, fault);
    // The viewBox lets the picture draw in its own units. Unstretched, a 100x50 picture in a 60x60
    // box becomes 60x30, with 15 left free above and below.
    drawing_.body += fmt::format(
        R"(<svg width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="{}">)", size.width,
        size.height, own.width, own.height, settings.at("stretch") == "0" ? "xMidYMid" : "none");
    addPicture(*picture, fault);
    drawing_.body += "</svg>";
}

void Composer::addGlyphs(const Values& given, Size size, Fault& fault) {
    Values settings = withDefaults(given, kGlyphDefaults, "glyphs", fault);
    for (const char* key : {"fill", "outline"})
        settings[key] = catalogue_.materials().paint(settings[key], fault);
    drawing_.inserts.push_back({drawing_.body.size(), false, size.width, size.height, settings});
}

// A file that cannot be read is remembered as an empty optional and gives null without a fault, so
// the caller can try elsewhere. One that does not parse sets the fault and is not remembered.
const Script* Composer::loadTemplate(const fs::path& file, Fault& fault) {
    if (!templates_.contains(file)) {
        Fault inner;
        const auto text = readFile(file);
        auto script = text ? std::optional(parseTemplate(*text, inner)) : std::nullopt;
        if (inner) {
            fault.set(file.string() + ":" + inner.message());
            return nullptr;
        }
        templates_[file] = std::move(script);
    }
    // The pointer stays good while nested templates are loaded, as a map does not move its
    // elements.
    return templates_[file] ? &*templates_[file] : nullptr;
}

void Composer::addTemplate(const std::string& name, Values given, Size size, const fs::path& folder,
                           Fault& fault) {
    fs::path file = folder / (name + ".svg");
    // A template beside the file that calls it takes precedence over the shared one of the same
    // name.
    if (!loadTemplate(file, fault)) file = catalogue_.root() / "templates" / (name + ".svg");
    const Script* script = loadTemplate(file, fault);
    if (!script) return fault.set("unknown template '" + name + "'");

    const auto declare = [&](const std::string& word, Scope& scope, Fault& inner) {
        const auto setting = splitSetting(word);
        const std::string key = setting ? setting->first : word;
        if (!setting && !given.contains(key))
            return fault.set("'" + name + "' needs the parameter '" + key + "'");
        // A value from the caller wins over the default, which is expanded in the template's scope
        // and so can use w, h and parameters declared before it.
        scope.values[key] = given.contains(key) ? take(given, key) : scope.expand(setting->second, inner);
    };
    Fault located;
    const auto visit = [&](const Statement& statement, Scope& scope) {
        if (fault || located) return;
        const Words& words = statement.words;
        Fault inner;
        if (words.empty()) {
            drawing_.body += scope.expand(statement.markup, inner, true);
        } else if (words[0] == "param") {
            for (size_t i = 1; i < words.size(); ++i) declare(words[i], scope, inner);
        } else {
            addLayers(words, 0, scope, file.parent_path(), inner);
        }
        if (inner) located.set(fmt::format("{}: {}", statement.line, inner.message()));
    };
    // The template starts from a fresh scope and does not see the caller's variables. Its id, such
    // as layer0, is not repeated within the drawing.
    Scope scope{&catalogue_.materials(),
                {{"w", formatNumber(size.width)},
                 {"h", formatNumber(size.height)},
                 {"id", fmt::format("layer{}", nextId_++)}}};
    runScript(*script, scope, visit, located);
    if (located) fault.set(file.filename().string() + ":" + located.message());
    // Declared parameters have been taken out of given, so this checks what remains; only the
    // fault matters, as the result is dropped.
    withDefaults(given, {}, name, fault);
}

}  // namespace bake
