#pragma once

#include "app/prelude.h"
#include "engine/actions/action.h"
#include "engine/scene/director.h"
#include "engine/text/atlas_label.h"
#include "engine/text/label.h"
#include "engine/widgets/box.h"
#include "engine/widgets/button.h"

// The words that screens are written in: one statement makes a widget and puts it in its place.
//
//     auto* bar = place(this, sprite("bai54_n.png"), Anchor::TopLeft, {20, -10});
//     put(bar, label("0", 24, kCream), {30, bar->height() / 2}, Anchor::Left, {.tag = kCoinsTag});
namespace niu {

/// The z-order of dialogs, toasts and popups on the running scene.
inline constexpr int kOverlayZ = 100;

// Text colours: on dark wood and red, and on tan paper.
inline constexpr Color kCream{255, 237, 188};
inline constexpr Color kAmber{254, 197, 122};
inline constexpr Color kSand{239, 182, 111};
inline constexpr Color kHintColor{218, 162, 131};
inline constexpr Color kBrown{105, 47, 21};

inline Sprite* sprite(Picture picture) {
    return make<Sprite>(std::move(picture));
}

/// A picture stretched to a size, which it keeps when the picture is replaced.
Sprite* sprite(Picture picture, Size size);

/// A picture that can be made touchable.
inline Widget* imageView(Picture picture) {
    return make<Widget>(std::move(picture));
}

Widget* nineSlice(Picture picture, Size size);

inline Label* label(std::string_view text, float fontSize, Color color = Color::White) {
    return make<Label>(text, fontSize, color);
}

inline AtlasLabel* atlasLabel(std::string_view text, Picture atlas, Size cell, char first = '0') {
    return make<AtlasLabel>(text, std::move(atlas), cell, first);
}

inline Button* button(Picture normal, Picture pressed = {}, Picture disabled = {}) {
    return make<Button>(std::move(normal), std::move(pressed), std::move(disabled));
}

/// An invisible button of that size.
Button* tapArea(Size size);

inline Box* box(Size size) {
    return make<Box>(size);
}

/// A box that cuts its children off at its edges.
Box* clipBox(Size size);

inline LinearBox* row(Size size) {
    return make<LinearBox>(Direction::Horizontal, size);
}

inline LinearBox* column(Size size) {
    return make<LinearBox>(Direction::Vertical, size);
}

/// A new scene that holds the layer.
Scene* sceneOf(Node* layer);

/// A place on the screen.
inline Vec2 screenAt(Anchor anchor) {
    return visibleSize().at(anchor);
}

/// Adds a node with its own anchor at `position`.
template <class T>
T* put(Node* parent, T* node, Vec2 position, Slot slot = {}) {
    node->setPosition(position);
    return parent->add(node, slot);
}

/// Adds a node, anchored at `anchor`, at `position`.
template <class T>
T* put(Node* parent, T* node, Vec2 position, Anchor anchor, Slot slot = {}) {
    node->setAnchor(anchor);
    return put(parent, node, position, slot);
}

/// Relative layout: adds a node so that its `side` lies on the parent's, moved by `offset`. The node keeps
/// its anchor, except that a label is anchored at that side and so stays aligned when its text changes.
template <class T>
T* place(Node* parent, T* node, Anchor side = Anchor::Centre, Vec2 offset = {}, Slot slot = {}) {
    if constexpr (std::is_same_v<T, Label> || std::is_same_v<T, AtlasLabel>) node->setAnchor(side);
    setCorner(*node, parent->size().at(side) - node->size().at(side) + offset);
    return parent->add(node, slot);
}

}  // namespace niu
