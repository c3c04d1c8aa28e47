#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

class Image;
using ImagePtr = std::shared_ptr<const Image>;

/// Pixels in memory, top row first, with straight alpha. Images may be made and read on any thread.
class Image {
public:
    Image(int width, int height, Color fill = {0, 0, 0, 0});

    /// Decodes a PNG or JPEG file's bytes; null when they are neither, are damaged, or claim a huge size.
    static ImagePtr decode(std::string_view bytes);
    /// The size that the head of such a file claims.
    static std::optional<Size> measure(std::string_view bytes);

    /// The image at `width` by `height`, neither larger than its own: each pixel is the average of those it
    /// covers, weighted by their opacity, so that clear pixels lend an edge none of their colour.
    ImagePtr shrunk(int width, int height) const;

    bool savePng(const std::filesystem::path& file) const;
    bool saveJpeg(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    Color* pixels() { return pixels_.get(); }
    const Color* pixels() const { return pixels_.get(); }
    Color at(int x, int y) const { return pixels_[y * width_ + x]; }

private:
    using Pixels = std::unique_ptr<Color[], std::function<void(Color*)>>;

    Image(int width, int height, Pixels pixels)
        : width_(width), height_(height), pixels_(std::move(pixels)) {}

    int width_;
    int height_;
    Pixels pixels_;
};

}  // namespace engine
