/*
 * Plays a thrown picture in one chain of actions, from the throw to the removal of the node. The
 * kind selects either the table-driven show, which flies first and then plays its frames, or the
 * rose, which swings, leaves a fading copy behind and then flies. Both share the flight, the sound
 * and the ending.
 */
#include "tables/five_seat/magic_face.h"

#include "services/audio_manage.h"

namespace niu {
namespace {

constexpr int kRose = 4;

struct Look {
    const char* flight;
    const char* framePattern;
    int frameCount;
    float frameSeconds;
};

constexpr Look kLooks[MagicFace::kKinds] = {
    {"ceg.png", "ceg0%d.png", 7, 1.0f / 14},     {"lgbq.png", "lgbq0%d.png", 8, 0.0625f},
    {"pjbbp01.png", "pjbbp0%d.png", 9, 0.0625f}, {},  // The rose has no frames.
    {"zp00.png", "zq0%d.png", 8, 0.0625f},
};

Action flight(Vec2 from, Vec2 to) {
    return act::curveTo(1.5f, from, from + Vec2{50, 50}, to);
}

}  // namespace

void MagicFace::show(int kind, PosID thrower, Vec2 from, Vec2 to) {
    if (!isKind(kind)) return;
    magicKind = kind;
    if (kind == kRose) {
        showMagin4(thrower == kLowerRight, from, to);
    } else {
        showMagin(from, to);
    }
}

void MagicFace::showMagin(Vec2 from, Vec2 to) {
    // Kinds count from 1 and the table from 0, so kind 5 reads entry 4. The empty entry of the
    // rose keeps the later ones in step.
    const Look& look = kLooks[magicKind - 1];
    sheet_.emplace(formatted("magic%d.plist", magicKind));
    put(this, sprite(look.flight), from)
        ->run(act::sequence({flight(from, to), playAudio(),
                             act::animate(frames(look.framePattern, 1, look.frameCount), look.frameSeconds),
                             dismiss()}));
}

void MagicFace::showMagin4(bool mirrored, Vec2 from, Vec2 to) {
    const float sense = mirrored ? -1 : 1;
    const auto addRose = [=, this](const char* picture) {
        Sprite* added = put(this, sprite(picture), from, Anchor::Bottom);
        added->setFlippedX(mirrored);
        return added;
    };
    Sprite* rose = addRose("mghbq01.png");
    // Runs long after this method has returned, so it holds copies of the rose pointer, the angle
    // sign and addRose. The copy left behind gets the angle at which the swing ended, 20 degrees,
    // or -20 when mirrored.
    const auto letGo = [=] {
        rose->setPicture("mghbq03.png");
        Sprite* afterImage = addRose("mghbq02.png");
        afterImage->setRotation(20 * sense);
        afterImage->run(act::fadeOut(1));
    };
    rose->run(act::sequence({act::rotateTo(0.3f, -40 * sense), act::rotateTo(0.3f, 0),
                             act::rotateTo(0.3f, 20 * sense),
                             act::call([rose] { rose->setPicture("mghbq02.png"); }), act::delay(0.1f),
                             act::call(letGo), playAudio(), flight(from, to), dismiss()}));
}

Action MagicFace::playAudio() const {
    return act::call([kind = magicKind] { audioManage::playEffect(formatted("Audio_Magic_%d.mp3", kind)); });
}

Action MagicFace::dismiss() {
    // The fade acts on the sprite that runs the sequence, but the removal takes the whole node.
    return act::sequence({act::fadeOut(1), act::call([this] { removeFromParent(); })});
}

}  // namespace niu
