/*
 * Draws a picture over the node's box, either as one quad or as nine when it is sliced. Both ways
 * go through one helper that applies the flips to the source rectangle alone, so the box on screen
 * stays put.
 */
#include "engine/scene/sprite.h"

#include <array>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// The edges of the three strips of a nine-slice along one axis, on screen and in the picture.
struct Strips {
    std::array<float, 4> shown;
    std::array<float, 4> source;

    Strips(float shownLength, float sourceLength) {
        // Rounding down puts the cuts on whole units, and the middle takes the rest: a length of
        // 32 is cut at 10 and 22.
        const float cap = std::floor(sourceLength / 3);
        // Keeps the outer strips from overlapping in a small box: with caps of 10 and a shown
        // length of 15, both shrink to 7.5 and the middle vanishes.
        const float shownCap = std::min(cap, shownLength / 2);
        shown = {0, shownCap, shownLength - shownCap, shownLength};
        source = {0, cap, sourceLength - cap, sourceLength};
    }
};

}  // namespace

Sprite::Sprite(Picture picture) {
    setAnchor(Anchor::Centre);
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture) {
    picture_ = std::move(picture);
    // Calls the base version, because the override would mark the size as the sprite's own and
    // later pictures could no longer change it.
    if (!hasOwnSize_) Node::setSize(picture_.size());
}

void Sprite::setSize(Size size) {
    hasOwnSize_ = true;
    Node::setSize(size);
}

void Sprite::setNineSlice(Size size) {
    sliced_ = true;
    setSize(size);
}

void Sprite::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    drawPicture(list, toScreen, tint, picture_);
}

void Sprite::drawPicture(DrawList& list, const Transform& toScreen, Color tint,
                         const Picture& picture) const {
    const auto drawPart = [&](const Rect& box, Rect part) {
        // A negative width reads the picture backwards: in a width of 32, the part from 0 to 10
        // becomes the one from 32 down to 22.
        if (flippedX_)
            part = {{picture.width() - part.left(), part.origin.y}, {-part.size.width, part.size.height}};
        if (flippedY_)
            part = {{part.origin.x, picture.height() - part.origin.y}, {part.size.width, -part.size.height}};
        list.quad(toScreen, box, tint, picture, part);
    };
    if (!sliced_) return drawPart({{}, size()}, {{}, picture.size()});

    const Strips across(width(), picture.width()), down(height(), picture.height());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count from the top in the picture but the box is measured from the bottom, so
            // row 0 of a 60 high node with a cap of 10 starts at 50.
            drawPart(
                {{across.shown[column], height() - down.shown[row + 1]},
                 {across.shown[column + 1] - across.shown[column], down.shown[row + 1] - down.shown[row]}},
                {{across.source[column], down.source[row]},
                 {across.source[column + 1] - across.source[column],
                  down.source[row + 1] - down.source[row]}});
        }
    }
}

}  // namespace engine
