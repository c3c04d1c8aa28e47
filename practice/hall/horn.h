#pragma once

#include <deque>

#include "practice/world.h"

namespace practice {

/// The players' own loudspeaker lines, a horn each, which go out one after the other.
class Horn {
public:
    explicit Horn(World& world);

private:
    void request(Peer& peer, InputPacket& in);
    void speakSoon(double seconds);

    World& world_;
    std::deque<std::string> waiting_;
    Timer next_;
};

}  // namespace practice
