/*
 * Drives the lobby connection against a local server, with time in the test's hands. Workers do
 * the connecting, their results reach the main thread through a queue, and polling and pauses hang
 * on timers; run() steps through these three in that order. Broadcasts are noted as strings in
 * events, which run() hands over and empties. Through onMessage a test can act in the middle of a
 * delivery.
 */
#include <gmock/gmock.h>

#include "app/game_system.h"
#include "app/myinfo.h"
#include "engine/core/main_thread.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "tests/support/loopback_server.h"
#include "tests/support/wire.h"

namespace niu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kTick = 0.05f;

struct LobbyConnection : testing::Test, Observer {
    LoopbackServer server;
    std::vector<std::string> events;
    std::function<void()> onMessage = [] {};

    void SetUp() override {
        GameSystem::getInstance()->lobbyHost = LoopbackServer::kHost;
        GameSystem::getInstance()->lobbyPort = server.port();
        observe(kSocketConnected, [this] { events.push_back("connected"); });
        observe(kSocketConnecting, [this] { events.push_back("connecting"); });
        observe(kSocketDisconnected, [this] { events.push_back("disconnected"); });
        observe(kSocketMessage, [this](Message& message) {
            events.push_back(std::to_string(message.cmd));
            onMessage();
        });
    }

    void TearDown() override {
        SocketManager::releaseSocketManager();
        Connection::onDelivery = {};
        Connection::frameTap = {};
        // Drains what the released manager's workers still queued, while the observers and events
        // it may reach are alive.
        run(1);
    }

    static SocketManager& lobby() { return *SocketManager::getInstance(); }
    static void awaitWorkers() { ASSERT_TRUE(Errand::waitForAll(std::chrono::seconds(10))); }

    /// Runs that many poll intervals, and gives what was broadcast since the last call.
    std::vector<std::string> run(int ticks) {
        while (ticks-- > 0) {
            // Waiting first makes a connect started before this tick show its result within it,
            // however slow the machine is.
            awaitWorkers();
            drainMainThreadQueue();
            Timers::advanceAll(kTick);
        }
        return std::exchange(events, {});
    }

    void connect() {
        server.listen();
        lobby().startSocket();
        ASSERT_THAT(run(1), ElementsAre("connected"));
        // The kernel completes the handshake from the listen backlog, so the client is connected
        // before the server accepts.
        ASSERT_TRUE(server.accept());
    }

    /// Sends the frames, and waits until they have all reached the client's end, so that the next poll
    /// interval reads them.
    void push(const std::string& frames) {
        EXPECT_TRUE(server.sendWhole(frames)) << "the client did not take all the bytes sent";
    }
    /// Hangs up, and waits until the client's end has heard of it.
    void hangUp() {
        EXPECT_TRUE(server.hangUpHeard()) << "the client's end did not hear that the server hung up";
    }

    const std::string kick = wire::frame(48, "4:7");
    const std::string beat = wire::frame(257, wire::kOk);
};

TEST_F(LobbyConnection, DeliversInOrderAndABadOrUnknownFrameOnlyEndsTheTick) {
    connect();
    std::string corrupt = kick;
    ++corrupt[17];
    push(kick + wire::bytes("00000002 0100") + beat + corrupt + kick + wire::frame(999, "") + beat);
    // The short frame is skipped within the tick, but the failed checksum ends it, and the unknown
    // id 999 ends the next one; what follows waits for another tick.
    EXPECT_THAT(run(1), ElementsAre("48", "257"));
    EXPECT_THAT(run(1), ElementsAre("48"));
    EXPECT_THAT(run(1), ElementsAre("257"));
}

TEST_F(LobbyConnection, ADeliveryGoesToTheShopAloneAndTheTapCanReplayIt) {
    connect();
    std::vector<InputPacket> tapped;
    Connection::frameTap = [&](Connection&, const InputPacket& frame) { tapped.push_back(frame); };
    Connection::onDelivery = [this](const std::string& orderNo) { events.push_back(orderNo); };
    push(wire::frame(144, "0000 'done' 4:1 'order-5'"));
    EXPECT_THAT(run(1), ElementsAre("order-5"));
    ASSERT_EQ(tapped.size(), 1u);
    // deliver() works at once, without a tick. 144 does not show up in events because the hook
    // gets the order instead of a broadcast.
    EXPECT_TRUE(lobby().deliver(tapped[0]));
    EXPECT_THAT(events, ElementsAre("order-5"));
}

TEST_F(LobbyConnection, SendsRequestsButNoPushUnknownIdOrFrameThatLostAField) {
    sendMessage(257);
    connect();
    me().uid = 77;
    sendMessage(48);
    sendMessage(999);
    sendMessage<sendSpeakerMsg>([](auto& request) { request.content.assign(9000, 'x'); });
    sendMessage<getOnLineNumMsg>();
    run(1);
    const std::string sent = server.receive();
    // 18 header bytes plus the four-byte uid: the early, push-only, unknown and overlong requests
    // left nothing. The length field reads 18 because it omits itself.
    EXPECT_EQ(sent.size(), 22u);
    EXPECT_EQ(sent.substr(0, 8), wire::bytes("4:18 01 2:5 00"));
    EXPECT_EQ(sent.substr(13, 4), wire::bytes("4:77"));
}

TEST_F(LobbyConnection, AHandlerMayDisconnectOrReleaseIt) {
    for (const auto end : {+[] { lobby().disconnect(); }, SocketManager::releaseSocketManager}) {
        connect();
        onMessage = end;
        push(kick + beat);
        // The second frame has already arrived but is not delivered, and a deliberate end
        // broadcasts no "disconnected".
        EXPECT_THAT(run(20), ElementsAre("48"));
        EXPECT_TRUE(server.clientClosed());
    }
}

TEST_F(LobbyConnection, ARefusedConnectIsNotAConnection) {
    lobby().startSocket();
    EXPECT_THAT(run(100), ElementsAre("disconnected"));
    EXPECT_FALSE(lobby().isConnected());
}

TEST_F(LobbyConnection, GivesUpAfterFivePausesAndCanThenBeRestarted) {
    lobby().reStartSocket();
    lobby().reStartSocket();
    // 49 ticks are 2.45 s and 56 are 2.8 s, so giving up must fall between them. The second call
    // starts no second round.
    EXPECT_THAT(run(49), ElementsAre("connecting"));
    EXPECT_THAT(run(7), ElementsAre("disconnected"));

    lobby().reStartSocket();
    EXPECT_THAT(run(15), ElementsAre("connecting"));
    server.listen();
    EXPECT_THAT(run(100), ElementsAre("connected"));
}

TEST_F(LobbyConnection, ReconnectsWithoutTheHalfFrameOfTheLostSocket) {
    connect();
    push(kick.substr(0, 10));
    run(1);
    hangUp();
    EXPECT_THAT(run(2), ElementsAre("connecting", "connected"));
    ASSERT_TRUE(server.accept());
    // If the ten old bytes were kept, this frame would be read as the rest of them.
    push(beat);
    EXPECT_THAT(run(1), ElementsAre("257"));
}

TEST_F(LobbyConnection, AServerThatAcceptsAndDropsEndsTheReconnection) {
    server.listen();
    lobby().reStartSocket();
    awaitWorkers();
    ASSERT_TRUE(server.accept());
    // The drop comes before the main thread has taken the worker's result; no "connected" is
    // broadcast and no further attempt follows.
    hangUp();
    EXPECT_THAT(run(100), ElementsAre("connecting", "disconnected"));
}

TEST_F(LobbyConnection, AVoidedAttemptClosesItsSocketSilently) {
    server.listen();
    const auto disconnect = +[] { lobby().disconnect(); };
    const auto restart = +[] { lobby().startSocket(); };
    for (const auto cancel : {disconnect, SocketManager::releaseSocketManager, restart}) {
        lobby().startSocket();
        ASSERT_TRUE(server.accept());
        cancel();
        // The worker has connected, but its result is still queued. Only the restart yields an
        // event, the "connected" of its own attempt.
        EXPECT_EQ(run(5).size(), cancel == restart ? 1u : 0u);
        EXPECT_TRUE(server.clientClosed());
    }
    EXPECT_TRUE(lobby().isConnected());
}

TEST_F(LobbyConnection, DisconnectingInAPauseEndsTheReconnection) {
    lobby().reStartSocket();
    run(3);
    lobby().disconnect();
    server.listen();
    // A pause that was still running would find a listening server within these 5 s and connect.
    EXPECT_THAT(run(100), IsEmpty());
    lobby().reStartSocket();
    EXPECT_THAT(run(1), ElementsAre("connecting", "connected"));
}

}  // namespace
}  // namespace niu
