/*
 * Pins the frame format byte by byte in both directions: packets are written and enciphered, then
 * frames are fed to a parser and deciphered. An 18-byte header comes first, with the key index at
 * offset 8 and the checksum at 17. Its leading length leaves out its own four bytes, and numbers
 * are big-endian.
 */
#include "net/codec/packet_parser.h"
#include "tests/support/wire.h"

namespace niu {
namespace {

bool feed(PacketParser& parser, std::string_view bytes, InputPacket& out) {
    return parser.parse(bytes.data(), static_cast<int>(bytes.size()), out);
}

TEST(Codec, WritesTheFrameByteForByte) {
    payloadKeyTable[5] = 0xF0;
    OutputPacket out(513, 0x01020304);
    out << int16_t(-2) << "a" << int64_t(0x100000002);
    EXPECT_EQ(out.EncryptBuffer(5), 16);
    // The body is enciphered once only, since a second pass would undo the XOR with 0xF0. The
    // checksum makes the plain body bytes sum to zero modulo 256: here 0x263 + 0x9d = 0x300.
    EXPECT_EQ(out.EncryptBuffer(5), 0);
    EXPECT_EQ(
        std::string(out.bytes().begin(), out.bytes().end()),
        wire::bytes("0000001e 01 0201 00 05 0000 01 00 01020304 9d  0f0e f0f0f0f2 91f0 f0f0f0f1f0f0f0f2"));
}

TEST(Codec, AFieldIsWrittenWholeOrNotAtAll) {
    OutputPacket out;
    EXPECT_TRUE(out.WriteString(std::string(8160, 'x')));
    const size_t size = out.bytes().size();
    // 8160 characters take 8165 bytes with length and closing zero, which leaves 8 of the 8173
    // body bytes: "four" needs 9, an int64 exactly 8.
    EXPECT_FALSE(out.WriteString("four"));
    EXPECT_EQ(out.bytes().size(), size);
    EXPECT_TRUE(out.WriteInt64(1));
    EXPECT_FALSE(out.intact());
}

TEST(Codec, AStringNeverReachesBeyondItsLength) {
    const std::pair<const char*, const char*> cases[] = {
        {"00000004 61626300", "abc"},
        {"00000002 6162", "ab"},
        {"00000003 610062", "a"},
        {"00000000", ""},
        {"ffffffff", ""},
        {"7fffffff", ""},
        {"00000003", ""},
    };
    for (const auto& [field, text] : cases) {
        InputPacket in = wire::packet(1, std::string(field) + "6364");
        EXPECT_EQ(in.ReadString(), text) << field;
        // A bad length costs only its own four bytes, so the two behind it stay readable; ReadInt
        // takes nothing when fewer than four are left.
        EXPECT_EQ(in.ReadInt(), 0) << field;
        EXPECT_EQ(in.ReadShort(), 0x6364) << field;
    }
}

TEST(Codec, RejectsABadKeyIndexOrChecksum) {
    for (const auto& [offset, change] : {std::pair(8, 57), {17, 1}, {18, 1}}) {
        std::string frame = wire::frame(1, "0102");
        frame[offset] = static_cast<char>(frame[offset] + change);
        InputPacket in;
        PacketParser parser;
        ASSERT_TRUE(feed(parser, frame, in));
        EXPECT_EQ(in.CrevasseBuffer(), -1) << offset;
    }
}

TEST(Codec, ADroppedFrameDoesNotHarmTheNext) {
    std::string wrongVersion = wire::frame(1, "");
    wrongVersion[4] = 2;
    const auto ofSize = [](size_t size) { return wire::frame(9, std::string(2 * (size - 18), '0')); };
    PacketParser parser;
    InputPacket in;
    // In turn: a wrong version, a length too short for the header, and a frame one byte too long.
    for (const std::string& bad : {wrongVersion, wire::bytes("00000002 0100"), ofSize(8192)}) {
        EXPECT_FALSE(feed(parser, bad, in));
        ASSERT_TRUE(feed(parser, ofSize(8191), in));
        EXPECT_EQ(in.CrevasseBuffer(), 8191 - 18);
    }
}

}  // namespace
}  // namespace niu
