#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// Shows the left part of its picture.
class LoadingBar : public Sprite {
public:
    using Sprite::Sprite;

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

private:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

    float percent_ = 0;
};

}  // namespace engine
