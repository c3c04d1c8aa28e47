#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace engine {

class Texture;

/// A rectangle of a texture; cheap to copy. A name means a frame of a loaded sheet, or else an asset file.
/// A missing asset gives an empty picture of size zero.
class Picture {
public:
    Picture() = default;
    Picture(const std::string& name);
    Picture(const char* name) : Picture(std::string(name)) {}
    /// An asset file's picture for a node that never shows it larger than `detail` of its size. It keeps
    /// only as many pixels, which also spares it the shimmer of pixels skipped when drawn small.
    Picture(const std::string& name, float detail);
    /// A downloaded or picked image; null gives an empty picture.
    Picture(ImagePtr image);

    explicit operator bool() const { return frame_ != nullptr; }
    Size size() const { return frame_ ? frame_->region.size : Size{}; }
    float width() const { return size().width; }
    float height() const { return size().height; }
    std::string name() const { return frame_ ? frame_->name : ""; }

    // For drawing; the picture must not be empty. The region's origin is its top left corner in the texture.
    const Texture& texture() const { return *frame_->texture; }
    const Rect& region() const { return frame_->region; }

private:
    friend class Sheet;

    struct Frame {
        std::shared_ptr<Texture> texture;
        Rect region;
        std::string name;
    };
    struct Cache;

    std::shared_ptr<const Frame> frame_;
};

/// The pictures that a printf pattern names for the numbers `first` to `last`: `frames("load%d_n.png", 3,
/// 8)`, shown at most at `detail` of their size.
std::vector<Picture> frames(const char* pattern, int first, int last, float detail = 1);

/// Makes the frames of a sprite sheet known by name while it lives. A sheet may be held many times, and
/// pictures taken from it outlive it.
class Sheet {
public:
    explicit Sheet(std::string plistName);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;
    ~Sheet();

private:
    std::string name_;
};

}  // namespace engine
