#include "engine/render/image.h"

#include <SDL_image.h>
#include <jpeglib.h>

#include <array>
#include <csetjmp>
#include <vector>

namespace engine {
namespace {

constexpr float kMostPixels = 8192 * 6144;
constexpr float kLongestSide = 8192;
constexpr int kJpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint32_t bigEndian(std::string_view bytes, size_t offset, size_t count) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(offset, count)) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

std::optional<Size> measureJpeg(std::string_view bytes) {
    for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const uint32_t marker = bigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xCC;
        if (startsFrame) return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // Padding and bare markers have no length: stepping as the decoder does finds the frame that it will.
        const bool bare = marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD9);
        at += marker == 0xFF ? 1 : bare ? 2 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// A JPEG decoder, straight into four bytes a pixel. Its errors leave through a jump, so each step that may
/// fail has a `setjmp` of its own and changes nothing that outlives a jump but the decoder's own state.
struct Jpeg {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};

    Jpeg() {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = [](j_common_ptr decoder) {
            std::longjmp(reinterpret_cast<Jpeg*>(decoder->client_data)->failed, 1);
        };
        errors.output_message = [](j_common_ptr) {};
        jpeg_create_decompress(&info);
        info.client_data = this;
    }
    Jpeg(const Jpeg&) = delete;
    Jpeg& operator=(const Jpeg&) = delete;
    ~Jpeg() { jpeg_destroy_decompress(&info); }

    bool start(std::string_view bytes) {
        if (setjmp(failed)) return false;
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&info, TRUE);
        // Nothing but grey and colour pictures turn into RGBA.
        if (info.jpeg_color_space != JCS_GRAYSCALE && info.jpeg_color_space != JCS_YCbCr &&
            info.jpeg_color_space != JCS_RGB) {
            return false;
        }
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        return true;
    }

    bool read(Color* pixels) {
        if (setjmp(failed)) return false;
        while (info.output_scanline < info.output_height) {
            JSAMPROW row =
                reinterpret_cast<JSAMPROW>(pixels + size_t{info.output_scanline} * info.output_width);
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    }
};

/// Null when it is not a JPEG of grey or colour pixels, which SDL_image may still read.
ImagePtr decodeJpeg(std::string_view bytes) {
    Jpeg jpeg;
    if (!jpeg.start(bytes)) return nullptr;
    auto image = std::make_shared<Image>(static_cast<int>(jpeg.info.output_width),
                                         static_cast<int>(jpeg.info.output_height));
    return jpeg.read(image->pixels()) ? image : nullptr;
}

/// A surface over the image's own pixels.
Surface viewOf(const Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels()), image.width(),
                                               image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// How much of each source pixel along a line of `from` falls into each of `to` pixels.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> spansOf(int from, int to) {
    const double step = static_cast<double>(from) / to;
    std::vector<Span> spans(to);
    for (int out = 0; out < to; ++out) {
        const double begin = out * step, end = (out + 1) * step;
        Span& span = spans[out];
        span.first = static_cast<int>(begin);
        for (int in = span.first; in < from && in < end; ++in)
            span.weights.push_back(
                static_cast<float>((std::min<double>(in + 1, end) - std::max<double>(in, begin)) / step));
    }
    return spans;
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : Image(width, height, std::make_unique<Color[]>(static_cast<size_t>(width) * height)) {
    std::fill_n(pixels(), static_cast<size_t>(width) * height, fill);
}

std::optional<Size> Image::measure(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG") && bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
        return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (bytes.starts_with("\xFF\xD8")) return measureJpeg(bytes);
    return std::nullopt;
}

ImagePtr Image::decode(std::string_view bytes) {
    const auto size = measure(bytes);
    if (!size || std::max(size->width, size->height) > kLongestSide ||
        size->width * size->height > kMostPixels) {
        return nullptr;
    }
    // Straight into RGBA, with neither a surface of three bytes a pixel nor a conversion.
    if (bytes.starts_with("\xFF\xD8"))
        if (ImagePtr image = decodeJpeg(bytes)) return image;
    // The decoders load on first use, which is not safe on two threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                    SDL_FreeSurface);
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!decoded) return nullptr;

    // The image takes the surface over, since a copy of a backdrop costs milliseconds.
    SDL_Surface* surface = decoded.release();
    Pixels pixels(static_cast<Color*>(surface->pixels), [surface](Color*) { SDL_FreeSurface(surface); });
    return std::make_shared<Image>(Image(surface->w, surface->h, std::move(pixels)));
}

ImagePtr Image::shrunk(int width, int height) const {
    width = std::clamp(width, 1, width_);
    height = std::clamp(height, 1, height_);
    // Across first, into colours multiplied by their opacity, then down.
    const std::vector<Span> across = spansOf(width_, width), down = spansOf(height_, height);
    std::vector<std::array<float, 4>> rows(static_cast<size_t>(width) * height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<float, 4> sum{};
            const Span& span = across[x];
            for (size_t i = 0; i < span.weights.size(); ++i) {
                const Color pixel = at(span.first + static_cast<int>(i), y);
                const float weight = span.weights[i] * pixel.a;
                sum[0] += weight * pixel.r;
                sum[1] += weight * pixel.g;
                sum[2] += weight * pixel.b;
                sum[3] += weight;
            }
            rows[static_cast<size_t>(y) * width + x] = sum;
        }
    }
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<float, 4> sum{};
            const Span& span = down[y];
            for (size_t i = 0; i < span.weights.size(); ++i) {
                const auto& row = rows[static_cast<size_t>(span.first + i) * width + x];
                for (int c = 0; c < 4; ++c) sum[c] += span.weights[i] * row[c];
            }
            const auto channel = [&](float value) {
                return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
            };
            const float opacity = sum[3];
            image->pixels()[y * width + x] = opacity <= 0
                                                 ? Color{0, 0, 0, 0}
                                                 : Color{channel(sum[0] / opacity), channel(sum[1] / opacity),
                                                         channel(sum[2] / opacity), channel(opacity)};
        }
    }
    return image;
}

bool Image::savePng(const std::filesystem::path& file) const {
    return IMG_SavePNG(viewOf(*this).get(), file.c_str()) == 0;
}

bool Image::saveJpeg(const std::filesystem::path& file) const {
    return IMG_SaveJPG(viewOf(*this).get(), file.c_str(), kJpegQuality) == 0;
}

}  // namespace engine
