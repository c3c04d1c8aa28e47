/*
 * Shows a back and turns it over once its face is known. `point_` is where the face appears, and
 * the face waits there hidden until the back is edge-on. A turn asked for before there is a back
 * only stores the face.
 */
#include "tables/cards/flop.h"

namespace niu {

void flop::showBack(Sprite* back, Vec2 point) {
    point_ = point;
    back_ = put(this, back, point, {.z = 1});
}

void flop::moveAndFlop(Sprite* back, Sprite* face, Vec2 from, Vec2 to) {
    showBack(back, from);
    // `showBack` has just stored the starting point, but the face must appear where the slide
    // ends.
    point_ = to;
    face_ = face;
    back->run(act::sequence(
        {act::moveTo(0.4f, to), act::delay(0.3f), act::call([this] { flopToFrontDefault(); })}));
}

void flop::flopToFront(Sprite* face) {
    face_ = face;
    if (back_) flopToFrontDefault();
}

void flop::scaleToFront(Sprite* face) {
    face_ = face;
    if (!back_) return;
    addHiddenFace();
    face->setScale(0.01f, 1);
    back_->run(act::sequence({act::scaleTo(0.1f, 0.01f, 1), act::call([this] { scaleToFrontSupport(); })}));
}

void flop::addHiddenFace() {
    put(this, face_.get(), point_)->setVisible(false);
}

void flop::flopToFrontDefault() {
    addHiddenFace();
    // The delay matches the back's quarter turn of 0.2 seconds below.
    face_->run(act::sequence({act::delay(0.2f), act::show(), act::turn(0.2f, 270, 360),
                              act::scaleTo(0.05f, 1.2f, 1), act::scaleTo(0.05f, 1)}));
    back_->run(act::sequence({act::turn(0.2f, 0, 90), act::hide()}));
}

void flop::scaleToFrontSupport() {
    back_->setVisible(false);
    face_->run(act::sequence({act::show(), act::scaleTo(0.1f, 1.2f, 1), act::scaleTo(0.05f, 1)}));
}

}  // namespace niu
