/*
 * Turns text into SVG by having Pango lay it out and Cairo trace the glyphs as paths. Lettering is
 * laid out at a fixed em of 256 units, wrapped if asked, traced line by line and then moved and
 * scaled into its box by one transform. Wrapping changes the same layout that is traced
 * afterwards, so text and spacing must be set before it and tracing must come after it. Emoji take
 * a shorter way: they are painted to a bitmap, which is embedded as a PNG.
 */
#include "lettering.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>

#include "image.h"

namespace bake {
namespace {

// A font setting that is not one of these keys is taken as a family name itself.
const Values kFamilies = {
    {"sans", "Noto Sans CJK SC"}, {"serif", "Noto Serif CJK SC"}, {"icon", "Material Icons"}};

// Text is set large and scaled down, which keeps hinting and rounding out of the outlines.
constexpr double kEm = 256;
constexpr double kEmojiBitmapSize = 109;

// A Pango layout with a surface of its own.
struct Typesetter {
    Typesetter(const std::string& family, int weight, double size, int side)
        : canvas(side, side), layout(pango_cairo_create_layout(canvas.context())) {
        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), family.c_str());
        pango_font_description_set_weight(font.get(), PangoWeight(weight));
        // An absolute size counts device units instead of points, so an em of 256 is 256 units in
        // the traced paths.
        pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        // The language steers the choice among regional forms of the same Han character.
        pango_context_set_language(pango_layout_get_context(layout.get()),
                                   pango_language_from_string("zh-cn"));
    }

    void setText(const std::string& text) { pango_layout_set_text(layout.get(), text.c_str(), -1); }

    // Must stay declared before the layout, which is created from this canvas's context.
    Canvas canvas;
    Owned<PangoLayout, g_object_unref> layout;
};

// The outlines of a text, a path for each line so that a gradient spans each line.
struct Outlines {
    Words lines;
    // Starts inside out, so that the first line with ink replaces all four. The values mean
    // nothing while lines is empty.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

void addCurrentPath(cairo_t* context, Outlines& outlines) {
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(context));
    std::string data;
    // Cairo stores a header followed by its points, and the header's length counts itself: a curve
    // has length 4 and three points.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const auto header = path->data[i].header;
        // Cairo numbers its elements move, line, curve and close from 0, so the type is an index
        // into the SVG letters.
        data += "MLCZ"[header.type];
        for (int k = 1; k < header.length; ++k) {
            const auto point = path->data[i + k].point;
            data += fmt::format("{:.1f} {:.1f} ", point.x, point.y);
        }
    }
    double left, top, right, bottom;
    cairo_path_extents(context, &left, &top, &right, &bottom);
    // A line of blanks has no ink. It is left out here but keeps its row, since trace places rows
    // by index.
    if (right <= left) return;
    outlines.lines.push_back(data);
    outlines.left = std::min(outlines.left, left);
    outlines.top = std::min(outlines.top, top);
    outlines.right = std::max(outlines.right, right);
    outlines.bottom = std::max(outlines.bottom, bottom);
}

Outlines trace(Typesetter& setter, double leading, double alignment) {
    Outlines outlines;
    // On a surface with bounds, Cairo would drop the glyphs that lie far outside them.
    const Owned<cairo_surface_t, cairo_surface_destroy> boundless(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const Owned<cairo_t, cairo_destroy> owner(cairo_create(boundless.get()));
    cairo_t* context = owner.get();
    for (int i = 0; i < pango_layout_get_line_count(setter.layout.get()); ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(setter.layout.get(), i);
        PangoRectangle extent;
        pango_layout_line_get_pixel_extents(line, nullptr, &extent);
        // Without a fresh path, the copy of each line would also hold the lines before it.
        cairo_new_path(context);
        cairo_move_to(context, -extent.width * alignment, i * leading * kEm);
        pango_cairo_layout_line_path(context, line);
        addCurrentPath(context, outlines);
    }
    return outlines;
}

// Breaks the lines at the largest size, up to the given one, at which they fit the box.
double wrapToFit(PangoLayout* layout, const Insert& box, double size, double leading) {
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    for (;; size *= 0.96) {
        // Measures the box in layout units: 300 wide at size 30 is 10 em, or 2560 units. A smaller
        // size thus makes room for longer lines.
        pango_layout_set_width(layout, int(box.width / size * kEm * PANGO_SCALE));
        // Three lines with a leading of 1.2 are 3.4 sizes high. Below 6 the search gives up and
        // leaves the rest to the scaling in drawLettering. The layout keeps the breaks of the
        // returned size.
        if (size < 6 || ((pango_layout_get_line_count(layout) - 1) * leading + 1) * size <= box.height)
            return size;
    }
}

// The result is the share of free space that goes before the text. Both axes use it, and an
// unknown word still yields the centre.
double alignmentOf(const std::string& word, Fault& fault) {
    if (word == "left" || word == "top") return 0;
    if (word == "right" || word == "bottom") return 1;
    if (word != "center" && word != "middle") fault.set("unknown alignment '" + word + "'");
    return 0.5;
}

std::string paintOutlines(const Outlines& outlines, const Values& settings, double stroke, double drop) {
    std::string under, over;
    for (const auto& line : outlines.lines) {
        under += fmt::format(R"(<path d="{}"/>)", line);
        over += fmt::format(R"(<path d="{}" fill="{}"/>)", line, settings.at("fill"));
    }
    if (settings.at("outline") == "none") return over;
    // Half of a stroke lies inside the edge, where the fill covers it, so the width is doubled to
    // show the full stroke outside. The lower paths have no fill of their own and inherit the
    // group's.
    return fmt::format(
        R"svg(<g fill="{0}" stroke="{0}" stroke-width="{1}" stroke-linejoin="round">{2}<g transform="translate(0 {3})">{2}</g></g>{4})svg",
        settings.at("outline"), 2 * stroke, under, drop, over);
}

}  // namespace

std::string drawLettering(const Insert& insert, Fault& fault) {
    const Values& settings = insert.settings;
    // The settings must already hold each key read here, since at() throws for an absent one.
    const auto number = [&](const char* key) { return toNumber(settings.at(key), fault); };
    const std::string &text = settings.at("text"), &font = settings.at("font"), &like = settings.at("like");
    Typesetter setter(kFamilies.contains(font) ? kFamilies.at(font) : font, int(number("weight")), kEm, 1);
    PangoLayout* layout = setter.layout.get();
    if (number("spacing") != 0) {
        const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
        pango_attr_list_insert(attributes.get(),
                               pango_attr_letter_spacing_new(int(number("spacing") * kEm * PANGO_SCALE)));
        pango_layout_set_attributes(layout, attributes.get());
    }
    setter.setText(text);
    if (pango_layout_get_unknown_glyphs_count(layout) > 0) fault.set("no font can draw '" + text + "'");

    double size = number("size") > 0 ? number("size") : insert.height * 1.5;
    if (number("wrap") != 0) size = wrapToFit(layout, insert, size, number("leading"));
    const double across = alignmentOf(settings.at("align"), fault),
                 down = alignmentOf(settings.at("valign"), fault);
    Outlines ink = trace(setter, number("leading"), across);
    // The icon font turns a known name into one glyph by a ligature. An unknown name stays a row
    // of letters, which shows as ink wider than 268.8 units.
    if (font == "icon" && (ink.lines.empty() || ink.right - ink.left > kEm * 1.05))
        fault.set("unknown icon '" + text + "'");
    if (ink.lines.empty()) return {};
    // Only the vertical bounds come from the model, so texts with different ascenders and
    // descenders get the same height and baseline.
    if (!like.empty()) {
        setter.setText(like);
        const Outlines model = trace(setter, 1, across);
        ink.top = model.top;
        ink.bottom = model.bottom;
    }

    const bool outlined = settings.at("outline") != "none";
    const double stroke = outlined ? number("stroke") * kEm : 0, drop = outlined ? number("drop") * kEm : 0;
    const double slant = number("slant"), inkHeight = ink.bottom - ink.top;
    // Slanting shifts the top against the bottom: a slant of 0.2 on ink 200 high adds 40.
    const double width = ink.right - ink.left + 2 * stroke + std::abs(slant) * inkHeight;
    const double height = inkHeight + 2 * stroke + drop;
    // Lettering that shares a model keeps the model's height, and is squeezed instead of shrunk.
    const double tall = std::min(size / kEm, insert.height / height);
    const double scaleX = std::min(tall, insert.width / width), scaleY = like.empty() ? scaleX : tall;
    // The transforms apply from right to left: centre the ink on the origin, slant, scale, move
    // into place. Lettering 200 wide in a box of 300 has its centre at 150 when centred and at 100
    // when aligned left. The drop is left out of the vertical centre because it extends only
    // downwards.
    return fmt::format(
        R"svg(<g transform="translate({} {}) scale({} {}) matrix(1 0 {} 1 0 0) translate({} {})">{}</g>)svg",
        (insert.width - width * scaleX) * across + width * scaleX / 2,
        (insert.height - height * scaleY) * down + (height - drop) * scaleY / 2, scaleX, scaleY, -slant,
        -(ink.left + ink.right) / 2, -(ink.top + ink.bottom) / 2, paintOutlines(ink, settings, stroke, drop));
}

std::string drawEmoji(const Insert& insert, Fault& fault) {
    const std::string& text = insert.settings.at("char");
    Typesetter setter("Noto Color Emoji", 400, kEmojiBitmapSize, 160);
    setter.setText(text);
    pango_cairo_show_layout(setter.canvas.context(), setter.layout.get());
    const Image image = setter.canvas.toImage().trimmed();
    if (image.width == 0 || pango_layout_get_unknown_glyphs_count(setter.layout.get()) > 0) {
        fault.set("'" + text + "' is not an emoji");
        return {};
    }
    const std::string png = image.toPng();
    const Owned<char, g_free> data(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
    // SVG keeps an image's proportions by default, so a box of another shape does not distort the
    // emoji.
    return fmt::format(R"(<image width="{}" height="{}" xlink:href="data:image/png;base64,{}"/>)",
                       insert.width, insert.height, data.get());
}

}  // namespace bake
