/*
 * Plays both the lobby server and the mini-game servers on loopback ports and checks which of them
 * the client is connected to. A login reply of -105 on the lobby connection sends the client to
 * the mini-game server in the "furit" record. The reply it hears there either leads on to a game's
 * own server or back to the lobby server.
 */
#include "app/broadcasts.h"
#include "app/config.h"
#include "app/game_system.h"
#include "app/myinfo.h"
#include "lobby/lobby_scene.h"
#include "minigames/fun_socket_manager.h"
#include "net/socket_manager.h"
#include "tests/support/errands.h"
#include "tests/support/loopback_server.h"
#include "tests/support/stage.h"
#include "tests/support/wire.h"

namespace niu {
namespace {

/// The mini-game lobby, connected to a lobby server. The sign-in brought no mini-game's record.
struct MiniGameEntry : test::Stage {
    MiniGameEntry() {
        config().userApiUrl = "";
        me().uid = 7;
        me().coins = 100'000;
        globals().firstLobbyEntry = false;
        servers.yuleOpen = 1;
        servers.lobbyHost = LoopbackServer::kHost;
        servers.lobbyPort = lobbyServer.port();
        // Only the lobby server listens from the start. A test that wants gameServer to be
        // reachable calls listen() on it itself; until then a connection to it fails.
        lobbyServer.listen();
        // The address has to be set before this, as the scene connects to it once it runs.
        director().replaceScene(lobbyScene::createScene(kMiniGameLobby));
        settle();
        EXPECT_TRUE(lobbyServer.accept());
    }
    ~MiniGameEntry() override {
        // Both managers are singletons, so a connection left in them would reach into the next
        // test.
        FunSocketManager::releaseSocketManager();
        SocketManager::releaseSocketManager();
    }

    static void settle() {
        // The frame lets the scene start its errands, which have to be finished before the 0.6
        // seconds can show their effect.
        frames(1);
        test::finishErrands();
        wait(0.6f);
    }
    static void hearLogin(Connection& connection, const std::string& body) {
        // The reply is handed straight to the client's connection, so the loopback servers never
        // send anything here.
        InputPacket frame = wire::packet(1, body);
        connection.deliver(frame);
        settle();
    }
    static void startResume() { hearLogin(*SocketManager::getInstance(), "2:-105 ''"); }
    static bool isOnLobbyServer() { return SocketManager::getInstance()->isConnected(); }
    static bool shows(const std::string& what) { return !drawn(what).empty(); }

    void addFruitRecord() {
        // The key is spelled just as the sign-in reply spells it.
        servers.yuleConfigs["furit"] = {"furit", LoopbackServer::kHost, gameServer.port()};
    }

    GameSystem& servers = *GameSystem::getInstance();
    LoopbackServer lobbyServer;
    LoopbackServer gameServer;
};

TEST_F(MiniGameEntry, AMissingRecordCountsAsClosedAndKeepsTheLobbyConnection) {
    tapOn("yule2_n.png");
    wait(0.5f);
    EXPECT_TRUE(shows("果趣园正在维护中，敬请期待"));
    tapOn("yule3_n.png");
    wait(0.5f);
    EXPECT_TRUE(shows("飞蹄赛正在维护中，敬请期待"));
    EXPECT_TRUE(isOnLobbyServer());

    // Without a record there is nowhere to resume, so the client must not give up the connection
    // it has.
    startResume();
    EXPECT_TRUE(isOnLobbyServer());
    EXPECT_TRUE(shows("yule2_n.png"));
}

TEST_F(MiniGameEntry, AResumeThatCannotConnectReturnsToTheLobbyServer) {
    addFruitRecord();
    startResume();
    settle();
    // The constructor took the first connection, so this one is new: the client left and came
    // back.
    EXPECT_TRUE(lobbyServer.accept());
    EXPECT_TRUE(isOnLobbyServer());
}

TEST_F(MiniGameEntry, AResumeThatLeadsToNoGameReturnsToTheLobbyServer) {
    addFruitRecord();
    gameServer.listen();
    // Not seated after all; refused; an unknown game; two games whose record is missing.
    for (const char* reply :
         {"2:0 '' 4:7", "2:-1 ''", "2:1 '' 4:7 4:900 2:9", "2:1 '' 4:7 4:900 2:2", "2:1 '' 4:7 4:900 2:3"}) {
        SCOPED_TRACE(reply);
        // Each round needs the lobby connection that the round before it restored.
        startResume();
        ASSERT_TRUE(gameServer.accept());
        // A kResume in the middle of the switch must not bring the lobby connection back early.
        post(kResume);
        settle();
        EXPECT_FALSE(isOnLobbyServer());

        hearLogin(*FunSocketManager::getInstance(), reply);
        ASSERT_TRUE(lobbyServer.accept());
        EXPECT_TRUE(isOnLobbyServer());
        EXPECT_FALSE(FunSocketManager::getInstance()->isConnected());
        EXPECT_TRUE(shows("yule2_n.png"));
    }
}

// The table has a record of its own, which says only whether it is open.
TEST_F(MiniGameEntry, AResumeIntoTheDragonTigerTableGoesToTheHorseRacesAddress) {
    LoopbackServer horseServer;
    LoopbackServer ownServer;
    addFruitRecord();
    servers.yuleConfigs["horse"] = {"horse", LoopbackServer::kHost, horseServer.port()};
    // This server listens as well, so a client that used the table's own record would connect here
    // and horseServer would wait in vain.
    servers.yuleConfigs["kestova"] = {
        .name = "kestova", .ip = LoopbackServer::kHost, .port = ownServer.port(), .open = true};
    gameServer.listen();
    horseServer.listen();
    ownServer.listen();

    startResume();
    ASSERT_TRUE(gameServer.accept());
    // The same reply, ending in game 3, led back to the lobby while the "horse" record was
    // missing.
    hearLogin(*FunSocketManager::getInstance(), "2:1 '' 4:7 4:900 2:3");
    // The end of a TCP stream comes after the bytes sent before it, so those are read first.
    gameServer.receive();
    EXPECT_TRUE(gameServer.clientClosed());
    EXPECT_FALSE(isOnLobbyServer());
    wait(1);
    // The connection to the next server is an errand too, and has to be finished before accept()
    // is asked for it.
    test::finishErrands();
    EXPECT_TRUE(horseServer.accept());
    EXPECT_TRUE(shows("longhu1_n.jpg"));
}

}  // namespace
}  // namespace niu
