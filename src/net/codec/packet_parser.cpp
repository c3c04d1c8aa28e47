#include "net/codec/packet_parser.h"

#include <algorithm>

namespace niu {

bool PacketParser::gatherUpTo(int total, std::span<const char>& input) {
    const int taken = std::clamp(total - gathered_, 0, static_cast<int>(input.size()));
    std::copy_n(input.data(), taken, frame_.buffer_.data() + gathered_);
    gathered_ += taken;
    input = input.subspan(taken);
    return gathered_ >= total;
}

bool PacketParser::parse(const char* data, int length, InputPacket& out) {
    std::span<const char> input(data, std::max(length, 0));
    // The length is judged as soon as it is known, so that a runt frame does not wait for the rest of a
    // header and take it from its successor.
    if (!gatherUpTo(PacketBase::kLengthFieldSize, input)) return false;
    const int total = frame_.GetBodyLength() + PacketBase::kLengthFieldSize;
    if (total < PacketBase::kHeaderSize || total > PacketBase::kLargestFrame) {
        reset();
        return false;
    }

    if (!gatherUpTo(PacketBase::kHeaderSize, input)) return false;
    if (frame_.buffer_[PacketBase::kVersionAt] != PacketBase::kVersion) {
        reset();
        return false;
    }

    if (!gatherUpTo(total, input)) return false;
    out._reset();
    std::copy_n(frame_.buffer_.data(), total, out.buffer_.data());
    out.size_ = total;
    reset();
    return true;
}

}  // namespace niu
