#include "image.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <cstring>

namespace bake {
namespace {

constexpr int kAlpha = 3;
constexpr int kBleedRadius = 2;
constexpr int kStored = 0, kDeflated = 6;  // zlib's levels.
constexpr size_t kSlowToInflateBytes = 380'000;

using Pixbuf = Owned<GdkPixbuf, g_object_unref>;

// Takes ownership of the error and frees it; null means that nothing went wrong.
void report(GError* error, Fault& fault) {
    if (!error) return;
    fault.set(error->message);
    g_error_free(error);
}

/// Without row filters, our pictures come out no larger and decode twice as fast.
std::string writePng(const Image& image, int level) {
    std::string file;
    // trimmed gives a picture without pixels when nothing is visible, and PNG allows no zero width
    // or height.
    if (image.pixels.empty()) return file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep bytes, size_t count) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<char*>(bytes), count);
    };
    png_set_write_fn(png, &file, append, [](png_structp) {});
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, level);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, image.pixels[y * image.width].data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

}  // namespace

Image Image::load(const fs::path& file, Fault& fault) {
    GError* error = nullptr;
    const Pixbuf loaded(gdk_pixbuf_new_from_file(file.c_str(), &error));
    report(error, fault);
    if (!loaded) return {1, 1};
    const Pixbuf rgba(gdk_pixbuf_add_alpha(loaded.get(), false, 0, 0, 0));
    Image image(gdk_pixbuf_get_width(rgba.get()), gdk_pixbuf_get_height(rgba.get()));
    // Copies all rows as one block, which works because four-byte pixels leave no padding at the
    // end of a row.
    std::memcpy(image.pixels.data(), gdk_pixbuf_read_pixels(rgba.get()), image.pixels.size() * sizeof(Pixel));
    return image;
}

Image Image::fromSvg(const std::string& svg, int width, int height, Fault& fault) {
    GError* error = nullptr;
    // The stream reads the string's own bytes without copying them, so svg must live until the
    // handle has been loaded.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(svg.data(), svg.size(), nullptr));
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    const Canvas canvas(width, height);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    // Rendering is skipped when loading failed, as error is already set then and must not be
    // passed on to be set again.
    if (handle) rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error);
    report(error, fault);
    return canvas.toImage();
}

Image Image::trimmed() const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[kAlpha] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // No pixel was visible, so right never left -1.
    if (right < 0) return {};
    // One is for the inclusive range and two for the margins: columns 4 to 9 are 6 wide and give
    // 8, copied from column 1 on.
    Image result(right - left + 3, bottom - top + 3);
    for (int y = top; y <= bottom; ++y)
        std::copy_n(&at(left, y), right - left + 1, &result.at(1, y - top + 1));
    return result;
}

void Image::bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha stays 0 in the pixels filled here, so they weigh nothing for their neighbours
            // and the colour does not creep on through the picture as the scan proceeds.
            if (at(x, y)[kAlpha] != 0) continue;
            std::array<int, 4> sum{};
            for (int v = std::max(0, y - kBleedRadius); v <= std::min(height - 1, y + kBleedRadius); ++v) {
                for (int u = std::max(0, x - kBleedRadius); u <= std::min(width - 1, x + kBleedRadius); ++u) {
                    const Pixel& neighbour = at(u, v);
                    for (int c = 0; c < kAlpha; ++c) sum[c] += neighbour[c] * neighbour[kAlpha];
                    sum[kAlpha] += neighbour[kAlpha];
                }
            }
            // The mean is weighted by alpha: reds of 200 at alpha 255 and 100 at alpha 85 give
            // 59500 / 340 = 175. Without a visible neighbour the pixel is left alone, which also
            // avoids dividing by zero.
            for (int c = 0; c < kAlpha && sum[kAlpha] > 0; ++c) at(x, y)[c] = uint8_t(sum[c] / sum[kAlpha]);
        }
    }
}

std::string Image::toJpeg(Fault& fault) const {
    constexpr int kChannels = 3;
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels.size() * kChannels);
    // Alpha is dropped, not blended, so a transparent pixel shows whatever colour it holds.
    for (const auto& pixel : pixels) bytes.insert(bytes.end(), pixel.begin(), pixel.begin() + kChannels);
    // The pixbuf borrows bytes, which must therefore outlive it.
    const Pixbuf pixbuf(gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, false, 8, width, height,
                                                 width * kChannels, nullptr, nullptr));
    char* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, "jpeg", &error, "quality", "90", nullptr);
    report(error, fault);
    const Owned<char, g_free> owner(buffer);
    return buffer ? std::string(buffer, size) : std::string();
}

std::string Image::toPng() const {
    return writePng(*this, kDeflated);
}

std::string Image::toQuickPng() const {
    const std::string deflated = toPng();
    // The compressed size decides: at 380,000 bytes or more the picture is encoded again without
    // compression.
    return deflated.size() < kSlowToInflateBytes ? deflated : writePng(*this, kStored);
}

Canvas::Canvas(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      context_(cairo_create(surface_.get())) {}

Image Canvas::toImage() const {
    // Cairo must finish pending drawing before its memory is read directly.
    cairo_surface_flush(surface_.get());
    Image image(cairo_image_surface_get_width(surface_.get()),
                cairo_image_surface_get_height(surface_.get()));
    const auto* source = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_.get()));
    for (auto& pixel : image.pixels) {
        const uint32_t argb = *source++, alpha = argb >> 24;
        if (alpha == 0) continue;
        const auto straight = [&](int shift) {
            // Undoes the premultiplication with rounding: 64 at alpha 128 gives (64 * 255 + 64) /
            // 128 = 128. The cap keeps a channel that exceeds its alpha from wrapping round in a
            // byte.
            return uint8_t(std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
        };
        pixel = {straight(16), straight(8), straight(0), uint8_t(alpha)};
    }
    return image;
}

}  // namespace bake
