#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Picture;
class Texture;

/// One frame as quads, in batches that share a texture and a clip. Building it needs no window, and
/// comparing it with the last one shows whether there is anything new to draw.
class DrawList {
public:
    /// Positions are design points from the top left, as renderers want them.
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;
    };

    struct Batch {
        const Texture* texture;  ///< Null for plain colour.
        uint64_t textureId;      ///< Tells a new texture from a freed one at the same address.
        Rect clip;
        int firstVertex;
        int vertexCount;

        bool operator==(const Batch&) const = default;
    };

    void begin(Size screen, float pixelScale = 1);

    /// Shows the part `uv` of a texture (fractions from its top left) in the rectangle `box` of a node.
    void quad(const Transform& world, const Rect& box, Color color, const Texture* texture = nullptr,
              const Rect& uv = {{}, {1, 1}});
    /// Shows a part of a picture, given in its own pixels from the top left. A negative extent mirrors it.
    void quad(const Transform& world, const Rect& box, Color color, const Picture& picture, const Rect& part);

    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip) { clip_ = clip; }

    Size screen() const { return screen_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

    bool operator==(const DrawList& other) const;

private:
    Size screen_;
    float pixelScale_ = 1;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
