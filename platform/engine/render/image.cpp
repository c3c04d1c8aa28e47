#include "engine/render/image.h"

#include <SDL_image.h>

#include "engine/render/large_blocks.h"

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

/// A surface over the image's own pixels.
Surface viewOf(const Image& image) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels()), image.width(),
                                               image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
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
    // The decoders load on first use, which is not safe on two threads at once.
    [[maybe_unused]] static const int decoders =
        (keepLargeSdlBlocksApart(), IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG));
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

bool Image::savePng(const std::filesystem::path& file) const {
    return IMG_SavePNG(viewOf(*this).get(), file.c_str()) == 0;
}

bool Image::saveJpeg(const std::filesystem::path& file) const {
    return IMG_SaveJPG(viewOf(*this).get(), file.c_str(), kJpegQuality) == 0;
}

}  // namespace engine
