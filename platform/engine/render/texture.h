#pragma once

#include <algorithm>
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

    /// A `scalable` texture is painted again when the window's scale changes. Otherwise it has a pixel a
    /// point, or `detail` of a pixel when it is never shown larger than that.
    Texture(Size size, Painter painter, bool scalable = false, Painting painting = Painting::onMainThread,
            float detail = 1)
        : size_(size),
          painter_(std::move(painter)),
          scalable_(scalable),
          painting_(painting),
          detail_(detail) {}

    uint64_t id() const { return id_; }
    Size size() const { return size_; }
    /// The pixels a point that the texture is painted with in a window of `windowScale` pixels a point.
    float pixelScale(float windowScale) const {
        if (scalable_) return windowScale;
        return detail_ < 1 ? std::min(1.0f, windowScale * detail_) : 1;
    }
    bool paintsOnAnyThread() const { return painting_ == Painting::onAnyThread; }
    ImagePtr paint(float pixelScale) const { return painter_(pixelScale); }

private:
    static inline uint64_t lastId_ = 0;

    uint64_t id_ = ++lastId_;
    Size size_;
    Painter painter_;
    bool scalable_;
    Painting painting_;
    float detail_;
};

}  // namespace engine
