#pragma once

#include "engine/text/typesetter.h"
#include "engine/widgets/widget.h"

namespace engine {

enum class Direction { Horizontal, Vertical };

/// A widget that holds others, anchored at its bottom left corner. With `place` it is a relative box; with
/// `setClipping` a window onto its children.
class Box : public Widget {
public:
    explicit Box(Size size = {}) {
        setAnchor(Anchor::BottomLeft);
        setSize(size);
    }
};

/// Space around an item; it may be negative.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A row filled from the left or a column filled from the top. An item is placed once, when it is appended,
/// by its unscaled size and whatever its anchor.
class LinearBox : public Box {
public:
    LinearBox(Direction direction, Size size) : Box(size), direction_(direction) {}

    template <class T>
    T* append(T* item, Margin margin = {}, Align across = Align::Centre) {
        arrange(*item, margin, across);
        return add(item);
    }

    /// The length that the items take so far, margins included.
    float used() const { return used_; }

private:
    void arrange(Node& item, Margin margin, Align across);

    Direction direction_;
    float used_ = 0;
};

/// Moves a node so that the bottom left corner of its unscaled box lies at `corner`.
inline void setCorner(Node& node, Vec2 corner) {
    node.setPosition(corner + node.positionOffset());
}

}  // namespace engine
