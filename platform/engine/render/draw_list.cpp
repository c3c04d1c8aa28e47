/*
 * Turns a frame's rectangles into screen vertices, four for each quad, and groups them into
 * batches. `begin` comes first, since it clears the last frame and sets the screen and scale that
 * placing relies on. A batch stores its clip, so a quad under another clip starts a new one.
 */
#include "engine/render/draw_list.h"

#include <cstring>

#include "engine/render/picture.h"
#include "engine/render/texture.h"

namespace engine {

void DrawList::begin(Size screen, float pixelScale) {
    screen_ = screen;
    pixelScale_ = pixelScale;
    clip_ = {{}, screen};
    vertices_.clear();
    batches_.clear();
}

void DrawList::quad(const Transform& world, const Rect& box, Color color, const Texture* texture,
                    const Rect& uv) {
    if (color.a == 0 || box.empty() || world.bounds(box).intersection(clip_).empty()) return;

    // What is neither scaled nor turned goes on whole pixels, or it would blur.
    Transform placed = world;
    // Adding a half before `floor` rounds: at a pixel scale of 2, a shift of 10.3 becomes
    // floor(21.1) / 2 = 10.5.
    if (world.a == 1 && world.d == 1 && world.b == 0) {
        placed.shift = Vec2{std::floor(world.shift.x * pixelScale_ + 0.5f),
                            std::floor(world.shift.y * pixelScale_ + 0.5f)} *
                       (1 / pixelScale_);
    }

    const uint64_t textureId = texture ? texture->id() : 0;
    // Only the last batch is extended, which keeps the drawing order: textures A, B, A give three
    // batches.
    if (batches_.empty() || batches_.back().textureId != textureId || batches_.back().clip != clip_) {
        batches_.push_back({texture, textureId, clip_, static_cast<int>(vertices_.size()), 0});
    }
    for (const Anchor corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight, Anchor::BottomLeft}) {
        const Vec2 point = placed.apply(box.at(corner));
        // Nodes count y upwards and vertices downwards: on a screen 600 high, y 100 becomes 500.
        vertices_.push_back({{point.x, screen_.height - point.y}, color, uv.at({corner.x, 1 - corner.y})});
    }
    batches_.back().vertexCount += 4;
}

void DrawList::quad(const Transform& world, const Rect& box, Color color, const Picture& picture,
                    const Rect& part) {
    if (!picture) return;
    const Size whole = picture.texture().size();
    // With a region at x 64, a part at 16 and a texture 256 wide, u starts at 80 / 256 = 0.3125.
    const Vec2 origin = picture.region().origin + part.origin;
    quad(world, box, color, &picture.texture(),
         {{origin.x / whole.width, origin.y / whole.height},
          {part.size.width / whole.width, part.size.height / whole.height}});
}

bool DrawList::operator==(const DrawList& other) const {
    // Equal batches mean equally many vertices, so `memcmp` stays within both arrays.
    return pixelScale_ == other.pixelScale_ && batches_ == other.batches_ &&
           (vertices_.empty() ||
            std::memcmp(vertices_.data(), other.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0);
}

}  // namespace engine
