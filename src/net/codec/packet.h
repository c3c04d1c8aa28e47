#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace niu {

/// The keys that payloads are scrambled with. Set once at launch, before any connection exists.
extern std::array<uint8_t, 64> payloadKeyTable;

/// Converts between host order and the big-endian order of the wire.
uint64_t myhtonll(uint64_t value);
uint64_t myntohll(uint64_t value);

/// One frame in memory: an 18-byte header and a body.
///
///     0 length - 4 (4)   4 version (1)   5 command (2)   8 key index (1)   13 sender (4)   17 checksum (1)
class PacketBase {
public:
    static constexpr int kCapacity = 8192;
    static constexpr int kHeaderSize = 18;
    static constexpr int kLengthFieldSize = 4;
    static constexpr int kLargestFrame = kCapacity - 1;
    static constexpr char kVersion = 1;

    PacketBase() { _reset(); }

    void _reset();
    bool _Write(const char* data, int count);
    bool _writezero();
    bool _Read(char* destination, int count);

    /// The length field: the frame's length less four.
    int GetBodyLength() const { return headerShort(kLengthAt); }
    int command() const { return headerShort(kCommandAt); }
    std::span<const char> bytes() const { return {buffer_.data(), static_cast<size_t>(size_)}; }
    int remaining() const { return size_ - position_; }

protected:
    friend class PacketParser;
    enum HeaderOffset {
        kLengthAt = 2,
        kVersionAt = 4,
        kCommandAt = 5,
        kKeyAt = 8,
        kMarkAt = 11,
        kSenderAt = 13,
        kSumAt = 17
    };

    int16_t headerShort(int offset) const;
    std::span<char> payload() {
        return {buffer_.data() + kHeaderSize, static_cast<size_t>(size_ - kHeaderSize)};
    }

    // Only the first `size_` bytes mean anything; the rest is neither cleared nor read.
    std::array<char, kCapacity> buffer_;
    int size_;
    int position_;
};

/// Writes a frame. A field that does not fit is left out whole, and the frame is then no longer `intact`.
/// With `<<` a field's width is that of its type:
///
///     out << me().uid << int16_t(me().roomId) << me().coins << me().nickname;
class OutputPacket : public PacketBase {
public:
    explicit OutputPacket(int command = 0, int sender = 0);

    bool WriteByte(unsigned char value);
    bool WriteShort(short value);
    bool WriteInt(int value);
    bool WriteInt64(int64_t value);
    bool WriteString(std::string_view text);

    template <std::integral T>
    OutputPacket& operator<<(T value) {
        static_assert(!std::is_same_v<T, size_t>, "say how wide the count is on the wire");
        if constexpr (sizeof(T) == 1) WriteByte(static_cast<unsigned char>(value));
        if constexpr (sizeof(T) == 2) WriteShort(static_cast<short>(value));
        if constexpr (sizeof(T) == 4) WriteInt(static_cast<int>(value));
        if constexpr (sizeof(T) == 8) WriteInt64(value);
        return *this;
    }
    OutputPacket& operator<<(std::string_view text) {
        WriteString(text);
        return *this;
    }
    template <class T, size_t N>
    OutputPacket& operator<<(const std::array<T, N>& values) {
        for (const T& value : values) *this << value;
        return *this;
    }

    bool intact() const { return intact_; }

    /// Finishes the frame: fills in its length and checksum and scrambles the payload, with a key from the
    /// process's generator or the given one. Gives the payload's length, or 0 if that was done before.
    int EncryptBuffer();
    int EncryptBuffer(unsigned keyIndex);

private:
    bool hasRoomFor(size_t count);
    bool writeBigEndian(uint64_t value, int width);
    void setBigEndian(int offset, uint64_t value, int width);

    bool intact_ = true;
    bool scrambled_ = false;
};

/// A field that is read only to get past it: `in >> skip<int32_t> >> tableId`.
template <class T>
struct Skipped {};
template <class T>
inline constexpr Skipped<T> skip;

/// Reads a frame. Past its end numbers read as 0 and texts as empty. With `>>` a field's width is that of
/// its type.
class InputPacket : public PacketBase {
public:
    uint8_t ReadByte() { return static_cast<uint8_t>(readBigEndian(1)); }
    int16_t ReadShort() { return static_cast<int16_t>(readBigEndian(2)); }
    int32_t ReadInt() { return static_cast<int32_t>(readBigEndian(4)); }
    int64_t ReadInt64() { return static_cast<int64_t>(readBigEndian(8)); }
    std::string ReadString();

    template <std::integral T>
    InputPacket& operator>>(T& value) {
        value = static_cast<T>(readBigEndian(sizeof(T)));
        return *this;
    }
    InputPacket& operator>>(std::string& text) {
        text = ReadString();
        return *this;
    }
    template <class T, size_t N>
    InputPacket& operator>>(std::array<T, N>& values) {
        for (T& value : values) *this >> value;
        return *this;
    }
    template <class T>
    InputPacket& operator>>(Skipped<T>) {
        T unused{};
        return *this >> unused;
    }

    /// Unscrambles and checks the payload. Gives its length, or -1 for a bad frame.
    int CrevasseBuffer();

private:
    uint64_t readBigEndian(int width);
};

}  // namespace niu
