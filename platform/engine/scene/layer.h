#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

/// The root of what is on screen.
class Scene : public Node {
public:
    Scene();
};

/// A node of the screen's size that is placed by its bottom left corner, whatever its anchor.
class Layer : public Node {
public:
    Layer();

    /// A layer that swallows keeps every touch and the wheel from what lies behind it, while it is shown.
    void setSwallowsTouches(bool swallows) { swallows_ = swallows; }

    /// Hears every new touch that nothing in front has claimed; answering true claims it.
    void setTouchListener(std::function<bool(const Touch&)> listener) { listener_ = std::move(listener); }

protected:
    bool onTouchDown(const Touch& touch) override;
    bool onWheel(Vec2, float) override { return swallows_; }

private:
    std::function<bool(const Touch&)> listener_;
    bool swallows_ = false;
};

/// A layer filled with one colour. The colour's own alpha does not pass down to the children.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color) { setColor(color); }
    ColorLayer(Color color, Size size) : ColorLayer(color) { setSize(size); }

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;
};

}  // namespace engine
