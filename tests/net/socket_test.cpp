/*
 * Checks the TCP and UDP client sockets over the loopback interface. The TCP fixture joins one
 * client to a server in the same process; tests push raw bytes from the server's end and read
 * frames back through `poll`, which tries once, or `next`, which retries until `kPatience` runs
 * out. A test that expects an empty `poll` calls `sendWhole` first, as otherwise the bytes might
 * merely be late.
 */
#include "net/tcp_socket.h"
#include "net/udp_socket.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wire.h"

namespace niu {
namespace {

// Loopback nearly always delivers within the sending call, but a busy machine may take a moment.
constexpr std::chrono::milliseconds kPatience{LoopbackServer::kPatienceMs};

struct TcpSocket : testing::Test {
    LoopbackServer server;
    TCPSocket socket;

    void SetUp() override {
        // The system completes the handshake for a listening port, so `Create` can return before
        // `accept` runs on this same thread.
        server.listen();
        ASSERT_TRUE(socket.Create(LoopbackServer::kHost, server.port(), 5, false));
        ASSERT_TRUE(server.accept());
    }

    std::string poll() {
        std::string frame(TCPSocket::kLargestMessage, '\0');
        // Goes in as the buffer's capacity and comes back as the frame's size.
        int length = TCPSocket::kLargestMessage;
        frame.resize(socket.ReceiveMsg(frame.data(), length) ? length : 0);
        return frame;
    }

    std::string next() {
        std::string frame;
        EXPECT_TRUE(test::eventually([&] { return !(frame = poll()).empty(); }, kPatience))
            << "no whole frame was handed out";
        return frame;
    }

    /// Sends the bytes and waits until they are all at the client's end, unread, so that one `poll` meets
    /// them.
    void sendWhole(const std::string& bytes) {
        EXPECT_TRUE(server.sendWhole(bytes)) << "the client did not take all the bytes sent";
    }
};

TEST_F(TcpSocket, HandsOutWholeFramesWhereverTheyAreSplitOrJoined) {
    const std::string first = wire::frame(113, "0002 'hello'"), second = wire::frame(48, "4:7");
    for (size_t cut = 1; cut < first.size(); ++cut) {
        sendWhole(first.substr(0, cut));
        EXPECT_EQ(poll(), "") << cut;
        server.send(first.substr(cut) + second);
        ASSERT_EQ(next(), first) << cut;
        ASSERT_EQ(next(), second) << cut;
    }
}

TEST_F(TcpSocket, FramesWrapRoundTheRingAtEveryByte) {
    const std::string frame = wire::frame(113, "0002 'hello'");
    // Ring offset of the next byte. A frame begun 5 bytes short of the end leaves its other size -
    // 5 bytes at the start, so the next round begins there.
    int position = 0;
    for (int before = 0; before <= std::ssize(frame); ++before) {
        // Fillers bring the ring to `before` bytes short of its end.
        for (int left = TCPSocket::kRingSize - before - position; left > 0;) {
            // Counts the four length bytes too, hence size - 4 below; a last filler shorter than 4
            // would make that negative.
            const int size = std::min(left, TCPSocket::kLargestMessage);
            const std::string filler =
                wire::bytes(fmt::format("4:{}", size - 4)) + std::string(size - 4, 'x');
            server.send(filler);
            ASSERT_TRUE(next() == filler);
            left -= size;
        }
        server.send(frame);
        ASSERT_EQ(next(), frame) << before;
        position = static_cast<int>(frame.size()) - before;
    }
}

TEST_F(TcpSocket, AnImpossibleLengthEmptiesTheRingButKeepsTheConnection) {
    // One `poll` meets both, so the valid frame behind the bad length is dropped with it: the next
    // frame out is 2, not 1.
    sendWhole(wire::bytes("4:16381") + wire::frame(1, ""));
    EXPECT_EQ(poll(), "");
    server.send(wire::frame(2, ""));
    EXPECT_EQ(next(), wire::frame(2, ""));
}

TEST_F(TcpSocket, ABacklogThatThePeerDoesNotTakeEndsItWithoutReordering) {
    std::string sent;
    for (int i = 0;; ++i) {
        // Numbered pieces of 5000 bytes make a gap or a swap visible in the comparison with
        // `sent`.
        const std::string piece = fmt::format("{:>4999},", i);
        if (!socket.SendMsg(piece.data(), static_cast<int>(piece.size()))) break;
        sent += piece;
    }
    EXPECT_FALSE(socket.Check());
    std::string arrived;
    ASSERT_TRUE(test::eventually(
        [&] {
            if (server.clientClosed()) return true;
            arrived += server.receive();
            return false;
        },
        std::chrono::seconds(10)))
        << "the server did not read up to the client's close within 10 s";
    // Accepted bytes may still sit in the client's send buffer when it closes, so up to that many
    // may be missing, but only from the end.
    EXPECT_GE(arrived.size() + TCPSocket::kSendBufferSize, sent.size());
    EXPECT_TRUE(sent.starts_with(arrived));
}

TEST_F(TcpSocket, SendingToAClosedPeerFailsWithoutASignal) {
    server.hangUp();
    // The first send after the peer's close can still succeed, so sending repeats until the
    // failure shows.
    EXPECT_TRUE(test::eventually([&] { return !(socket.SendMsg("x", 1) && socket.Flush()); }, kPatience));
    EXPECT_FALSE(socket.Check());
}

TEST_F(TcpSocket, RefusedOrMalformedAddressesDoNotConnect) {
    const LoopbackServer deaf;
    EXPECT_FALSE(socket.Create(LoopbackServer::kHost, deaf.port(), 5, false));
    // Cut to 16 bits, this would be the listening server's port again and would connect.
    EXPECT_FALSE(socket.Create(LoopbackServer::kHost, server.port() + 65536, 5, false));
    for (const char* host : {static_cast<const char*>(nullptr), "", "localhost", "127.000.000.0001"}) {
        EXPECT_FALSE(socket.Create(host, server.port(), 5, false));
    }
}

TEST(UdpSocket, ReportsWhatItCouldNotSend) {
    UDPSocket socket;
    const std::string tooLong(70000, 'x');
    EXPECT_EQ(socket.send("x", 1, LoopbackServer::kHost, 9), -1);
    ASSERT_EQ(socket.create(), 0);
    // Zero means handed to the system; UDP does not tell whether anyone listens.
    EXPECT_EQ(socket.send("x", 1, LoopbackServer::kHost, 9), 0);
    // A UDP datagram's length field has 16 bits, so 70000 bytes cannot fit.
    EXPECT_EQ(socket.send(tooLong.data(), 70000, LoopbackServer::kHost, 9), -1);
}

}  // namespace
}  // namespace niu
