/*
 * Builds and reads frames made of a fixed header and a payload of big-endian fields. Writing
 * appends at `size_`, and reading advances `position_`. `EncryptBuffer` comes after the last
 * write, since it fills in the length and checksum and scrambles the payload. On the way in,
 * `CrevasseBuffer` must restore the payload before fields are read.
 */
#include "net/codec/packet.h"

#include <endian.h>

#include <cstdlib>
#include <cstring>

namespace niu {

// Only the index of a key travels in the header, so both sides need the same table.
std::array<uint8_t, 64> payloadKeyTable{};

uint64_t myhtonll(uint64_t value) {
    return htobe64(value);
}

uint64_t myntohll(uint64_t value) {
    return be64toh(value);
}

void PacketBase::_reset() {
    std::memset(buffer_.data(), 0, kHeaderSize);
    // Old payload bytes stay in the buffer but lie beyond `size_`, where reads do not reach.
    size_ = position_ = kHeaderSize;
}

bool PacketBase::_Write(const char* data, int count) {
    // Comparing with the room left avoids a sum that could overflow. On failure nothing is copied.
    if (count < 0 || count > kCapacity - size_) return false;
    std::copy_n(data, count, buffer_.data() + size_);
    size_ += count;
    return true;
}

bool PacketBase::_writezero() {
    return _Write("", 1);
}

bool PacketBase::_Read(char* destination, int count) {
    if (count < 0 || count > remaining()) return false;
    std::copy_n(buffer_.data() + position_, count, destination);
    position_ += count;
    return true;
}

int16_t PacketBase::headerShort(int offset) const {
    // The unsigned casts stop sign extension: bytes 00 F0 give 240, where a signed F0 would turn
    // the result into -16.
    return static_cast<int16_t>(static_cast<uint8_t>(buffer_[offset]) << 8 |
                                static_cast<uint8_t>(buffer_[offset + 1]));
}

OutputPacket::OutputPacket(int command, int sender) {
    buffer_[kVersionAt] = kVersion;
    buffer_[kMarkAt] = 1;
    setBigEndian(kCommandAt, command, 2);
    setBigEndian(kSenderAt, sender, 4);
}

bool OutputPacket::hasRoomFor(size_t count) {
    // A frame that filled the buffer to its last byte would be dropped by the other side.
    const bool fits = size_ + count <= kLargestFrame;
    // One field that does not fit marks the packet for good, even if smaller ones still fit later.
    intact_ = intact_ && fits;
    return fits;
}

void OutputPacket::setBigEndian(int offset, uint64_t value, int width) {
    const uint64_t wire = myhtonll(value);
    // The low bytes are the last ones in big-endian order, so 529 at width 2 is stored as 02 11.
    // `size_` stays as it is, which lets header fields use this too.
    std::memcpy(buffer_.data() + offset, reinterpret_cast<const char*>(&wire) + sizeof wire - width, width);
}

bool OutputPacket::writeBigEndian(uint64_t value, int width) {
    if (!hasRoomFor(width)) return false;
    setBigEndian(size_, value, width);
    size_ += width;
    return true;
}

bool OutputPacket::WriteByte(unsigned char value) {
    return writeBigEndian(value, 1);
}

bool OutputPacket::WriteShort(short value) {
    return writeBigEndian(value, 2);
}

bool OutputPacket::WriteInt(int value) {
    return writeBigEndian(value, 4);
}

bool OutputPacket::WriteInt64(int64_t value) {
    return writeBigEndian(value, 8);
}

bool OutputPacket::WriteString(std::string_view text) {
    // Checks the whole string first, so a length is not left without its text. "abc" takes 8
    // bytes: the length 4, three letters and a zero.
    if (!hasRoomFor(sizeof(int32_t) + text.size() + 1)) return false;
    const int length = static_cast<int>(text.size());
    return WriteInt(length + 1) && _Write(text.data(), length) && _writezero();
}

int OutputPacket::EncryptBuffer() {
    return EncryptBuffer(static_cast<unsigned>(lrand48()));
}

int OutputPacket::EncryptBuffer(unsigned keyIndex) {
    // A second pass would sum and XOR bytes that are already scrambled, so it does nothing and
    // returns 0.
    if (std::exchange(scrambled_, true)) return 0;
    keyIndex %= payloadKeyTable.size();
    const uint8_t key = payloadKeyTable[keyIndex];
    uint8_t sum = 0;
    for (char& byte : payload()) {
        sum += static_cast<uint8_t>(byte);
        byte = static_cast<char>(byte ^ key);
    }
    setBigEndian(0, size_ - kLengthFieldSize, kLengthFieldSize);
    buffer_[kKeyAt] = static_cast<char>(keyIndex);
    // Stored negated so that the receiver's total comes to zero: a sum of 200 is sent as 56, and
    // 56 + 200 wraps to 0 in a byte.
    buffer_[kSumAt] = static_cast<char>(-sum);
    return size_ - kHeaderSize;
}

uint64_t InputPacket::readBigEndian(int width) {
    uint64_t wire = 0;
    // If too few bytes remain, `wire` stays zero, so the caller gets 0 and the position does not
    // move.
    _Read(reinterpret_cast<char*>(&wire) + sizeof wire - width, width);
    return myntohll(wire);
}

std::string InputPacket::ReadString() {
    const int length = ReadInt();
    // A bad length yields an empty string, with only the length field consumed.
    if (length < 0 || length > remaining()) return {};
    const char* start = buffer_.data() + position_;
    position_ += length;
    // The length includes the closing zero, so the text is cut at the first zero found, while the
    // position has passed the whole field.
    return {start, strnlen(start, length)};
}

// Returns the payload's size, or -1 for a key index outside the table or a wrong sum. The payload
// is changed in place, so a second call would scramble it again.
int InputPacket::CrevasseBuffer() {
    const auto keyIndex = static_cast<uint8_t>(buffer_[kKeyAt]);
    if (keyIndex >= payloadKeyTable.size()) return -1;
    const uint8_t key = payloadKeyTable[keyIndex];
    auto sum = static_cast<uint8_t>(buffer_[kSumAt]);
    for (char& byte : payload()) {
        byte = static_cast<char>(byte ^ key);
        sum += static_cast<uint8_t>(byte);
    }
    return sum == 0 ? size_ - kHeaderSize : -1;
}

}  // namespace niu
