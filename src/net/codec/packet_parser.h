#pragma once

#include "net/codec/packet.h"

namespace niu {

/// Gathers one frame from the pieces that it is given.
class PacketParser {
public:
    /// True when the bytes completed a frame, which is then in `out`. Bytes beyond that frame are not
    /// taken. A frame with a bad version or length is dropped.
    bool parse(const char* data, int length, InputPacket& out);

    /// Forgets a frame that was begun.
    void reset() { gathered_ = 0; }

private:
    bool gatherUpTo(int total, std::span<const char>& input);

    PacketBase frame_;
    int gathered_ = 0;
};

}  // namespace niu
