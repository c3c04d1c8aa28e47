#pragma once

#include "ui/layout.h"

namespace niu {

/// A single card that lies face down somewhere and can be turned over in two ways.
class flop : public Node {
public:
    static flop* flopNode() { return make<flop>(); }

    void showBack(Sprite* back, Vec2 point);
    /// Slides the back into its place, and turns it after a moment.
    void moveAndFlop(Sprite* back, Sprite* face, Vec2 from, Vec2 to);
    /// Turns the card about its upright axis.
    void flopToFront(Sprite* face);
    /// Narrows the back and widens the face.
    void scaleToFront(Sprite* face);

private:
    void addHiddenFace();
    void flopToFrontDefault();
    void scaleToFrontSupport();

    Vec2 point_;
    Ref<Sprite> back_;
    Ref<Sprite> face_;
};

}  // namespace niu
