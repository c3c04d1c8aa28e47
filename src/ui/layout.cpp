/*
 * Makes the widgets that need one more step after construction; they come back without a parent,
 * so the caller has to place them.
 */
#include "ui/layout.h"

namespace niu {

Sprite* sprite(Picture picture, Size size) {
    // This picks the one-argument overload, so it does not call itself.
    Sprite* stretched = sprite(std::move(picture));
    stretched->setSize(size);
    return stretched;
}

Widget* nineSlice(Picture picture, Size size) {
    Widget* sliced = imageView(std::move(picture));
    sliced->setNineSlice(size);
    return sliced;
}

Button* tapArea(Size size) {
    auto* area = make<Button>();
    area->setSize(size);
    return area;
}

Box* clipBox(Size size) {
    Box* window = box(size);
    window->setClipping(true);
    return window;
}

Scene* sceneOf(Node* layer) {
    auto* scene = make<Scene>();
    scene->add(layer);
    return scene;
}

}  // namespace niu
