/*
 * Measures how many socket messages the lobby's connection passes to an observer per second of
 * processor time. It connects the client to a loopback server in the same process, sends one
 * prepared burst of frames again and again, and polls the connection once after each.
 */
#include "app/game_system.h"
#include "engine/core/main_thread.h"
#include "net/messages/lobby_messages.h"
#include "tests/support/loopback_server.h"
#include "tools/bench/probes.h"

namespace bench {
namespace {

constexpr int kFramesPerPoll = 300;
constexpr int kPolls = 2000;

struct MessageCounter : Observer {
    int64_t count = 0;

    MessageCounter() {
        observe(kSocketMessage, [this] { ++count; });
    }
};

/// Loudspeaker lines of 100 bytes a frame.
std::string burstOfFrames() {
    std::string burst;
    for (int i = 0; i < kFramesPerPoll; ++i) {
        OutputPacket frame(PushSpeakerMsg::kId);
        frame << int16_t(2) << std::string(75, 'x');
        frame.EncryptBuffer(i);
        burst.append(frame.bytes().data(), frame.bytes().size());
    }
    return burst;
}

}  // namespace

void framesToMessages(const std::string&) {
    LoopbackServer server;
    server.listen();
    GameSystem::getInstance()->lobbyHost = LoopbackServer::kHost;
    GameSystem::getInstance()->lobbyPort = server.port();
    SocketManager* lobby = SocketManager::getInstance();
    lobby->startSocket();
    Errand::waitForAll(std::chrono::seconds(5));
    drainMainThreadQueue();
    if (!server.accept()) fail("no loopback connection");

    const std::string burst = burstOfFrames();
    MessageCounter messages;
    Stopwatch polling;
    for (int i = 0; i < kPolls; ++i) {
        server.send(burst);
        // Only the poll is timed; the server's sending runs on this same thread and would
        // otherwise count as the client's work.
        polling.time([&] { lobby->update(); });
    }
    // The stopwatch gives milliseconds, hence the factor: 600,000 messages in 1,500 ms make
    // 400,000 a second.
    report("rate", static_cast<double>(messages.count) / polling.take().cpu * 1000);
    SocketManager::releaseSocketManager();
}

}  // namespace bench
