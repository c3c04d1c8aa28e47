#include "app/broadcasts.h"
#include "app/config.h"
#include "app/game_system.h"
#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "net/socket_manager.h"
#include "tests/support/errands.h"
#include "tests/support/loopback_server.h"
#include "tests/support/stage.h"

namespace niu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The lobby right after a sign-in, which connects it to a lobby server that never answers.
struct SceneBase : test::Stage {
    SceneBase() {
        config().userApiUrl = "";
        me().uid = 7;
        globals().firstLobbyEntry = false;
        GameSystem::getInstance()->lobbyHost = LoopbackServer::kHost;
        GameSystem::getInstance()->lobbyPort = server.port();
        server.listen();
        director().replaceScene(lobbyScene::createScene(kTopLobby));
        frames(1);
        test::finishErrands();
        wait(0.6f);
        EXPECT_TRUE(server.accept());
    }
    ~SceneBase() override { SocketManager::releaseSocketManager(); }

    /// The commands of the frames that the lobby sent, in order.
    std::vector<int> sent() const {
        const std::string bytes = server.receive(50);
        const auto byteAt = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
        std::vector<int> commands;
        for (size_t at = 0; at + 7 <= bytes.size(); at += (byteAt(at + 2) << 8 | byteAt(at + 3)) + 4)
            commands.push_back(byteAt(at + 5) << 8 | byteAt(at + 6));
        return commands;
    }

    LoopbackServer server;
};

TEST_F(SceneBase, KeepsOneHeartBeatPerConnectionAndOneReconnectDialog) {
    EXPECT_THAT(sent(), ElementsAre(1));

    // Coming up again logs in again, and restarts the heartbeat instead of adding one.
    wait(10);
    post(kSocketConnected);
    wait(19.8f);
    EXPECT_THAT(sent(), ElementsAre(1));
    wait(0.4f);
    EXPECT_THAT(sent(), ElementsAre(257));
    wait(20);
    EXPECT_THAT(sent(), ElementsAre(257));

    post(kSocketConnecting);
    frames(1);
    EXPECT_FALSE(drawn("网络重连中...").empty());
    wait(45);
    EXPECT_THAT(sent(), IsEmpty());

    post(kSocketDisconnected);
    post(kSocketDisconnected);
    frames(1);
    EXPECT_EQ(drawn("您的网络已经断开，是否重连？").size(), 1u);
}

}  // namespace
}  // namespace niu
