#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/image.h"

namespace engine {

/// Pixels that quads can show. They are made only when a renderer first needs them, so that laying a
/// screen out costs no decoding or rasterising.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Gives the pixels for so many screen pixels a point.
    using Painter = std::function<ImagePtr(float pixelScale)>;

    /// Which thread may call the painter.
    enum class Painting { onMainThread, onAnyThread };

    /// A `scalable` texture is painted again when the window's scale changes.
    Texture(Size size, Painter painter, bool scalable = false, Painting painting = Painting::onMainThread)
        : size_(size), painter_(std::move(painter)), scalable_(scalable), painting_(painting) {}

    uint64_t id() const { return id_; }
    Size size() const { return size_; }
    bool isScalable() const { return scalable_; }
    bool paintsOnAnyThread() const { return painting_ == Painting::onAnyThread; }
    ImagePtr paint(float pixelScale) const { return painter_(pixelScale); }

private:
    static inline uint64_t lastId_ = 0;

    uint64_t id_ = ++lastId_;
    Size size_;
    Painter painter_;
    bool scalable_;
    Painting painting_;
};

}  // namespace engine
