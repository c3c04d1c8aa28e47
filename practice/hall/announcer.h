#pragma once

#include "practice/world.h"

namespace practice {

/// Keeps the loudspeaker busy with a line now and then, while the switch "announcer" is on.
class Announcer {
public:
    explicit Announcer(World& world);

private:
    void speak();

    World& world_;
    Timer next_;
    int spoken_ = 0;
};

}  // namespace practice
