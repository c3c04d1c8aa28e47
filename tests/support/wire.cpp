/*
 * Builds frames from written listings and reads frames back through the client's PacketParser, so
 * that tests compare plain bytes with what the client sends or understands. `frame` adds the
 * header, the check byte and the scrambling; `received` takes a frame apart again, for `packet`
 * and `bodyOf` alike.
 */
#include "tests/support/wire.h"

#include <cctype>

#include "net/codec/packet_parser.h"

namespace niu::wire {
namespace {

constexpr int kKeyIndex = 7;

// Keeps the lowest `width` bytes: 258 in 2 bytes is 01 02, and -1 in 4 is ff ff ff ff.
std::string bigEndian(int64_t value, int width) {
    std::string out;
    while (width-- > 0) out += static_cast<char>(value >> 8 * width);
    return out;
}

std::string toHex(std::string_view raw) {
    std::string out;
    for (const char byte : raw) out += fmt::format("{:02x}", static_cast<uint8_t>(byte));
    return out;
}

InputPacket received(std::span<const char> raw) {
    InputPacket in;
    EXPECT_TRUE(PacketParser().parse(raw.data(), static_cast<int>(raw.size()), in));
    EXPECT_GE(in.CrevasseBuffer(), 0);
    return in;
}

}  // namespace

std::string bytes(std::string_view listing) {
    std::string out;
    while (!listing.empty()) {
        size_t used = 1;
        if (listing[0] == '\'') {
            const std::string text(listing.substr(1, listing.find('\'', 1) - 1));
            // The length counts the closing zero, so '' becomes 00000001 00.
            out += bigEndian(std::ssize(text) + 1, 4) + text + '\0';
            used = text.size() + 2;
        } else if (listing.substr(1).starts_with(':')) {
            out += bigEndian(std::stoll(std::string(listing.substr(2, 21)), &used), listing[0] - '0');
            used += 2;
        } else if (!std::isspace(static_cast<uint8_t>(listing[0]))) {
            out += static_cast<char>(std::stoi(std::string(listing.substr(0, 2)), &used, 16));
            EXPECT_EQ(used, 2u) << "half a byte at: " << listing;
        }
        // An unclosed quote at the end counts one character too many, which the minimum absorbs.
        listing.remove_prefix(std::min(used, listing.size()));
    }
    return out;
}

std::string hex(std::string_view listing) {
    return toHex(bytes(listing));
}

std::string frame(int command, std::string_view body) {
    std::string payload = bytes(body);
    int sum = 0;
    for (char& byte : payload) {
        // Summed before the scrambling: a plain body 01 02 gives 3 and the check byte fd.
        sum += byte;
        byte = static_cast<char>(byte ^ payloadKeyTable[kKeyIndex]);
    }
    // The length leaves out its own 4 bytes: 14 of the 18 header bytes count, plus the payload.
    return bytes(fmt::format("4:{} 01 2:{} 00 1:{} 0000 01 00 4:0 1:{}", payload.size() + 14, command,
                             kKeyIndex, -sum)) +
           payload;
}

InputPacket packet(int command, std::string_view body) {
    return received(frame(command, body));
}

std::string bodyOf(const Message& request) {
    const InputPacket in = received(request.frame().bytes());
    const auto body = in.bytes().subspan(PacketBase::kHeaderSize);
    return toHex({body.data(), body.size()});
}

}  // namespace niu::wire
