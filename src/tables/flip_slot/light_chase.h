#pragma once

#include "ui/layout.h"

namespace niu {

/// The 30 bulbs round the flip slot's cabinet, of which three neighbours run clockwise while reels turn. It
/// lies at the cabinet's bottom left corner.
class LightChase : public Node {
public:
    LightChase();

    void startShining() { schedule(&LightChase::shining, 0.03f); }
    /// The lights stay as they are, and the next chase goes on from there.
    void stopShining() { unschedule(&LightChase::shining); }

private:
    void shining();

    int lightIndex = 0;
};

}  // namespace niu
