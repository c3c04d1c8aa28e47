#pragma once

#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {

/// Shows a picture, anchored at its centre. It has the picture's size until it is given one of its own,
/// which it then keeps when the picture changes.
class Sprite : public Node {
public:
    explicit Sprite(Picture picture = {});

    const Picture& picture() const { return picture_; }
    void setPicture(Picture picture);

    /// Stretches the picture to the size.
    void setSize(Size size) override;
    /// Stretches only the middle third of the picture each way, so that corners and rims keep their shape.
    void setNineSlice(Size size);

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    Appearance appearance() const override { return {.picture = picture_.name()}; }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;
    void drawPicture(DrawList& list, const Transform& toScreen, Color tint, const Picture& picture) const;

private:
    Picture picture_;
    bool hasOwnSize_ = false;
    bool sliced_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
