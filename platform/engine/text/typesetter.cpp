#include "engine/text/typesetter.h"

#include <pango/pangocairo.h>

#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/core/immortal.h"

namespace engine {
namespace {

// The font's own line height leaves a gap of almost half a character.
constexpr float kLineHeightFactor = 1.25f;
constexpr float kLongestTextureSide = 8192;
// Sizes of texts kept for laying them out again; a few screens' worth.
constexpr size_t kKnownSizes = 1024;

struct KnownSizes {
    std::mutex mutex;
    std::map<std::tuple<std::string, float, float, int, Align>, Size> sizes;
};

template <class T, auto kFree>
using Owned = std::unique_ptr<T, decltype([](T* object) { kFree(object); })>;

PangoContext* createContext() {
    // The default font map belongs to the thread that asks for it.
    const Owned<PangoFontMap, g_object_unref> fonts(pango_cairo_font_map_new());
    PangoContext* context = pango_font_map_create_context(fonts.get());
    // Unhinted, a text has the same size at every scale of the window.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string("zh-cn"));
    return context;
}

int units(float points) {
    return pango_units_from_double(points);
}

auto layOut(PangoContext* context, const Paragraph& paragraph) {
    Owned<PangoLayout, g_object_unref> layout(pango_layout_new(context));
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), "Noto Sans CJK SC");
    pango_font_description_set_absolute_size(font.get(), units(paragraph.fontSize));
    pango_layout_set_font_description(layout.get(), font.get());

    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(),
                           pango_attr_line_height_new_absolute(units(lineHeight(paragraph.fontSize))));
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(FALSE));
    pango_layout_set_attributes(layout.get(), attributes.get());

    constexpr PangoAlignment kAlignments[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout.get(), kAlignments[static_cast<int>(paragraph.align)]);
    pango_layout_set_auto_dir(layout.get(), FALSE);
    if (paragraph.width > 0) {
        pango_layout_set_width(layout.get(), units(paragraph.width));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    }
    if (paragraph.lineLimit > 0) {
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
        pango_layout_set_height(layout.get(),
                                units((paragraph.lineLimit + 0.5f) * lineHeight(paragraph.fontSize)));
    }
    pango_layout_set_text(layout.get(), paragraph.text.data(), static_cast<int>(paragraph.text.size()));
    return layout;
}

// Kept for good, and not to be touched before the loading has ended.
PangoContext* sharedContext = nullptr;
std::atomic<bool> loadingStarted = false;

/// Never destroyed, so that a program may still wait for it while its statics are torn down.
const std::future<void>& fontLoading() {
    static const std::future<void>* const loading = [] {
        loadingStarted = true;
        return new std::future<void>(std::async(std::launch::async, [] {
            sharedContext = createContext();
            // Setting a first text is what finds and opens the fonts.
            pango_layout_get_line_count(layOut(sharedContext, {"斗牛 Aa1"}).get());
        }));
    }();
    return *loading;
}

auto layOut(const Paragraph& paragraph) {
    fontLoading().wait();
    return layOut(sharedContext, paragraph);
}

/// Cairo's premultiplied pixel in straight alpha. Clear pixels get the text's colour, so that filtering
/// draws no dark fringe.
Color straightened(uint32_t argb, Color text) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {text.r, text.g, text.b, 0};
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::min(255u, (argb >> shift & 0xFF) * 255 / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

void preloadFonts() {
    fontLoading();
}

void finishLoadingFonts() {
    if (loadingStarted) fontLoading().wait();
}

float lineHeight(float fontSize) {
    return std::round(fontSize * kLineHeightFactor);
}

Size measure(const Paragraph& paragraph) {
    if (paragraph.text.empty()) return {std::ceil(paragraph.width), lineHeight(paragraph.fontSize)};
    // Screens lay the same texts out again each time they are built, and laying out is most of the work of
    // the frame in which a list fills.
    auto& [mutex, known] = immortal<KnownSizes>();
    const auto key =
        std::tuple(paragraph.text, paragraph.fontSize, paragraph.width, paragraph.lineLimit, paragraph.align);
    if (const std::scoped_lock lock(mutex); known.contains(key)) return known.at(key);

    const auto layout = layOut(paragraph);
    int width = 0;
    pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    const Size size{paragraph.width > 0 ? std::ceil(paragraph.width) : width,
                    pango_layout_get_line_count(layout.get()) * lineHeight(paragraph.fontSize)};
    const std::scoped_lock lock(mutex);
    if (known.size() >= kKnownSizes) known.clear();
    return known[key] = size;
}

ImagePtr rasterise(const Paragraph& paragraph, Size size, Color color, float pixelScale) {
    const float scale = std::min(pixelScale, kLongestTextureSide / std::max(size.width, size.height));
    const int width = std::max(1, static_cast<int>(std::lround(size.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(size.height * scale)));

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
    cairo_scale(cairo.get(), scale, scale);
    cairo_set_source_rgb(cairo.get(), color.r / 255.0, color.g / 255.0, color.b / 255.0);
    pango_cairo_show_layout(cairo.get(), layOut(paragraph).get());
    cairo_surface_flush(surface.get());

    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    if (!argb) return nullptr;
    auto image = std::make_shared<Image>(width, height);
    std::transform(argb, argb + width * height, image->pixels(),
                   [&](uint32_t pixel) { return straightened(pixel, color); });
    return image;
}

}  // namespace engine
