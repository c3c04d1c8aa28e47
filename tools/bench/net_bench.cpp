#include <benchmark/benchmark.h>

#include "app/game_system.h"
#include "engine/core/main_thread.h"
#include "net/messages/lobby_messages.h"
#include "tests/support/loopback_server.h"

namespace niu {
namespace {

constexpr int kFramesPerPoll = 300;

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

/// The whole poll: from the socket through the ring, parser and factory to an observer.
void FramesToMessages(benchmark::State& state) {
    LoopbackServer server;
    server.listen();
    GameSystem::getInstance()->lobbyHost = LoopbackServer::kHost;
    GameSystem::getInstance()->lobbyPort = server.port();
    SocketManager* lobby = SocketManager::getInstance();
    lobby->startSocket();
    Errand::waitForAll(std::chrono::seconds(5));
    drainMainThreadQueue();
    if (!server.accept()) state.SkipWithError("no loopback connection");

    const std::string burst = burstOfFrames();
    MessageCounter messages;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        server.send(burst);
        state.ResumeTiming();
        lobby->update();
    }
    state.SetItemsProcessed(messages.count);
    SocketManager::releaseSocketManager();
}
BENCHMARK(FramesToMessages);

}  // namespace
}  // namespace niu
