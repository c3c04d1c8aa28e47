#pragma once

#include "minigames/fun_frame_animation.h"

namespace niu {

/// One runner, centred on its position: it stands at the gate until it is given a pace.
class HorseSpiritsPlayer : public Node {
public:
    /// The colour is the horse's id.
    HorseSpiritsPlayer(int colour, Vec2 start);

    /// Gallops at so many seconds a frame.
    void changeAnimation(float seconds);
    /// Holds the stride where it is.
    void stopAnimation() { animation->stopAnimation(); }
    void resetAllPosition();

private:
    const Vec2 startPoint;
    Ref<FunFrameAnimation> animation;
    Ref<Sprite> standing_;
};

}  // namespace niu
