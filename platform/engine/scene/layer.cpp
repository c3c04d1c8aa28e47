/*
 * Sizes scenes and layers to the screen as it is when they are made, and settles who claims a
 * touch.
 */
#include "engine/scene/layer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace engine {

Scene::Scene() : Node(visibleSize()) {}

Layer::Layer() : Node(visibleSize()) {
    setAnchor(Anchor::Centre);
    ignoreAnchor();
}

bool Layer::onTouchDown(const Touch& touch) {
    const auto listener = listener_;  // It may replace itself.
    // The listener runs on a swallowing layer too.
    return (listener && listener(touch)) || swallows_;
}

void ColorLayer::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    list.quad(toScreen, {{}, size()}, tint);
}

}  // namespace engine
