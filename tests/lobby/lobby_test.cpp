#include "app/config.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/http/http.h"
#include "lobby/lobby_scene.h"
#include "lobby/login_scene.h"
#include "lobby/more_game_view.h"
#include "lobby/private_lobby.h"
#include "net/socket_manager.h"
#include "panels/feedback.h"
#include "panels/notice.h"
#include "shop/shop_model.h"
#include "tests/support/api_server.h"
#include "tests/support/api_stage.h"
#include "tests/support/fake_host.h"
#include "tests/support/replies.h"
#include "tests/support/stage.h"
#include "tests/support/wire.h"
#include "ui/loading.h"
#include "ui/navigation.h"

namespace niu {
namespace {

using wire::kOk;

/// The lobby of player 7, whose servers are played by the test: requests go nowhere.
class Lobby : public test::Stage {
protected:
    Lobby() {
        config().userApiUrl = "";
        me().uid = 7;
        me().lobbyLoggedIn = true;
        globals().firstLobbyEntry = false;
        director().replaceScene(lobbyScene::createScene(kTopLobby));
        wait(0.5f);
    }

    static void receive(int command, const std::string& body) {
        InputPacket frame = wire::packet(command, body);
        ASSERT_TRUE(SocketManager::getInstance()->deliver(frame));
        wait(0.6f);
    }
    static void answer(const std::string& method, std::string_view data) { test::answerLatest(method, data); }
    static bool shows(const std::string& what) { return !drawn(what).empty(); }
};

TEST_F(Lobby, SumsTheOnlineCounts) {
    receive(5, kOk + "4:7 2:2  2:1 4:30  2:8 4:12");
    EXPECT_TRUE(shows("在线:42"));
    receive(5, kOk + "4:7 2:2  2:1 4:2147483647  2:8 4:12");
    EXPECT_TRUE(shows("在线:2147483647"));
    receive(5, kOk + "4:7 2:0");
    EXPECT_TRUE(shows("在线:0"));
}

TEST_F(Lobby, TellsWhatTheServerAnswers) {
    const std::tuple<int, std::string, std::string> cases[] = {
        {1, "2:-2 'expired'", "expired"},
        {3, "2:-1 '100%s full'", "100%s full"},
        {3, "2:-6 'log in first'", "log in first"},
        {257, "2:-6 'who are you'", "who are you"},
        {3, kOk + "4:7 4:12 2:1", "正在进入房间..."},
        {4, kOk + "4:7 4:12 2:1", "正在寻找房间..."},
        {4, "2:1 '' 4:7 4:12 2:1", "系统检测您正在游戏中，是否进入该场次?"},
        {114, kOk + "2:0", "发送成功，稍后发出"},
        {114, kOk + "2:3", "前面有3人等待发送，稍后发出"},
        {512, "2:-3 'no seat'", "no seat"},
    };
    me().horn = 1;
    for (const auto& [command, body, text] : cases) {
        receive(command, body);
        EXPECT_TRUE(shows(text)) << text;
    }
    EXPECT_EQ(me().horn, 0);
    EXPECT_EQ(Loading::getInstance(), nullptr);
}

TEST_F(Lobby, OffersCoinsForTheRoomThatTurnedThePlayerAway) {
    globals().roomList = {{.roomid = 1, .minmoney = 10}, {.roomid = 2, .minmoney = 5000000000}};
    globals().autoMatch = true;
    me().coins = 300;
    me().roomId = 3;
    receive(512, "2:-4 ''");
    EXPECT_FALSE(shows("ty1_n.png"));
    EXPECT_FALSE(globals().autoMatch);
    me().roomId = 2;
    receive(512, "2:-4 ''");
    EXPECT_TRUE(shows("是否补充金币(您的金币为300,进入该房间需要5000000000金币)？"));
}

TEST_F(Lobby, HeedsOnlyThePlayersOwnPushes) {
    receive(48, "4:8");
    receive(145, kOk + "4:8 2:10");
    receive(145, kOk + "4:7 2:9");
    EXPECT_FALSE(shows("ty1_n.png"));
    EXPECT_FALSE(shows("gd8_n.png"));

    receive(145, kOk + "4:7 2:10");
    receive(145, kOk + "4:7 2:10");
    EXPECT_EQ(drawn("gd8_n.png").size(), 1u);
    feedback::show();
    answer("Feedback.getHistory", "{}");
    EXPECT_FALSE(shows("gd8_n.png"));
}

TEST_F(Lobby, RewardsTheOtherGameThatWasAskedFor) {
    auto& host = test::FakeHost::install(
        {{"isInstallApp(Ljava/lang/String;)Z", true}, {"launchApp(Ljava/lang/String;)V", {}}});
    MoreGameView::show();
    answer("Clientbase.getPromotionStatus", R"({"result": 1, "games": [
        {"gameid": 1, "status": 1, "pack": "a", "desc": "installed"},
        {"gameid": 2, "status": 2, "pack": "b", "desc": "first due"},
        {"gameid": 3, "status": 2, "pack": "c", "desc": "second due"}]})");
    wait(1);
    EXPECT_EQ(drawn("gd6_n.png").size(), 2u);
    EXPECT_LT(drawn("installed").at(0).rect.top(), drawn("second due").at(0).rect.top());

    // The player closes the busy indicator and tries another row before the reply is there.
    tapOn("first due");
    Loading::remove();
    tapOn("second due");
    answer("Clientbase.rewardPromotion", R"({"result": 1, "money": 9000, "rewardMoney": 5000})");
    EXPECT_TRUE(shows("9000"));
    EXPECT_EQ(drawn("gd6_n.png").size(), 1u);
    tapOn("first due");
    EXPECT_EQ(host.calls.back(), test::FakeHost::Call("launchApp", {std::string("b")}));
}

/// The lobby of a player who has today's reward and another game's reward to claim, against a server of the
/// test's that keeps the answers to both claims back until the test lets go of them. Posts go side by side,
/// as players have them. A guest who signs in is player 8, with 300 coins.
class LateRewards : public test::ApiStage {
protected:
    LateRewards() {
        http::setPostOrder(http::PostOrder::SideBySide);
        config().userApiUrl = server.url();
        test::FakeHost::install({{"isInstallApp(Ljava/lang/String;)Z", true}});
        me().uid = 7;
        me().loginRewardFlag = 1;
        me().lobbyLoggedIn = true;
        globals().firstLobbyEntry = false;
        globals().otherGameOpen = globals().moreGamesDot = true;
        shop();  // Which is there from the sign-in on.
        director().replaceScene(lobbyScene::createScene(kTopLobby));
        wait(0.5f);
        server.hold("Clientbase.loginReward");
        server.hold("Clientbase.rewardPromotion");
    }

    /// Claims the other game's reward and closes the list before the answer.
    static void claimInTheListAndClose() {
        MoreGameView::show();
        framesUntil([] { return !drawn("gd6_n.png").empty(); }, "the other game's reward in the list");
        tapOn("gd6_n.png");
        Loading::remove();
        tapOn("tc_n.png");
        wait(0.3f);
    }
    /// Opens the list and waits for the server's, which has the reward due whoever asks.
    static void openTheList() {
        MoreGameView::show();
        framesUntil([] { return shows("due"); }, "the list of other games");
    }
    bool sent(const std::string& method) { return timesSent(method) > 0; }
    long timesSent(const std::string& method) {
        return std::ranges::count(server.requests(), method + " for 7");
    }
    static bool shows(const std::string& what) { return !drawn(what).empty(); }

    test::ApiServer server{[](const std::string& method, const Json::Value&, int) -> std::string {
        if (method == "Clientbase.loginReward") return R"({"result":1,"money":2100,"rewardMoney":2000})";
        if (method == "Clientbase.getPromotionStatus")
            return R"({"result":1,"games":[{"gameid":1,"status":2,"pack":"a","desc":"due"}]})";
        if (method == "Clientbase.rewardPromotion") return R"({"result":1,"money":7100,"rewardMoney":5000})";
        if (method == "Login.guest")
            return R"({"result":1,"mid":8,"money":300,"othergame":1,"hasproreward":1})";
        return R"({"result":1})";
    }};
};

TEST_F(LateRewards, ARewardAnsweredAfterItsPopupIsClosedIsNotOfferedAgain) {
    ASSERT_EQ(drawn("jiang_n.png").size(), 1u);
    notice::show();
    wait(0.3f);
    tapOn("ggao3_n.png");
    framesUntil([&] { return sent("Clientbase.loginReward"); },
                "the server to be sent the daily reward's claim");
    tapOn("tc_n.png");

    claimInTheListAndClose();
    ASSERT_EQ(notice::getInstance(), nullptr);
    ASSERT_EQ(MoreGameView::getInstance(), nullptr);

    server.letGoOfHeld();
    framesUntil([&] { return me().coins == 7100; }, "the coins of the other game's reward");
    EXPECT_TRUE(shows("7100"));
    EXPECT_TRUE(drawn("jiang_n.png").empty());
    notice::show();
    wait(0.3f);
    EXPECT_TRUE(shows("ggao24_n.png"));
    EXPECT_FALSE(shows("ggao3_n.png"));
    tapOn("tc_n.png");
    wait(0.3f);

    // The server's list lags behind the claim.
    openTheList();
    EXPECT_TRUE(shows("gd4_n.png"));
    EXPECT_FALSE(shows("gd6_n.png"));
}

TEST_F(LateRewards, APopupReopenedBeforeTheAnswerFollowsIt) {
    claimInTheListAndClose();
    ASSERT_EQ(MoreGameView::getInstance(), nullptr);
    MoreGameView::show();
    framesUntil([&] { return !drawn("gd6_n.png").empty(); }, "the other game's reward in the list");
    Loading::remove();

    // The daily panel comes in front of the list.
    notice::show();
    wait(0.3f);
    tapOn("ggao3_n.png");
    // Asked for, but it goes out only once the other game's reward is answered, as both concern the balances.
    ASSERT_NE(httpReq::getInstance()->latest("Clientbase.loginReward"), 0u);
    wait(0.5f);
    tap(drawn("tc_n.png").back().rect.centre());
    wait(0.3f);
    ASSERT_EQ(notice::getInstance(), nullptr);
    notice::show();
    wait(0.3f);
    ASSERT_TRUE(shows("ggao3_n.png"));

    server.letGoOfHeld();
    // The daily reward's claim goes out only once the other game's is answered, so its answer comes last.
    framesUntilTaken("Clientbase.rewardPromotion");
    framesUntilTaken("Clientbase.loginReward");
    EXPECT_TRUE(shows("ggao24_n.png"));
    EXPECT_FALSE(shows("ggao3_n.png"));
    tap(drawn("tc_n.png").back().rect.centre());
    wait(0.3f);
    EXPECT_TRUE(shows("gd4_n.png"));
    EXPECT_FALSE(shows("gd6_n.png"));
    EXPECT_EQ(std::tuple(timesSent("Clientbase.loginReward"), timesSent("Clientbase.rewardPromotion")),
              std::tuple(1, 1));
}

TEST_F(LateRewards, ThePlayerSignedInNextIsOfferedTheRewardsOfItsOwn) {
    claimInTheListAndClose();
    server.letGoOfHeld();
    framesUntil([&] { return me().coins == 7100; }, "the coins of the other game's reward");

    // Another player signs in on this device, and is offered the reward for the same game.
    navigation().signInScene = loginScene::scene;
    returnToSignIn();
    wait(0.5f);
    tapOn("dan1_n.png");
    framesUntil([] { return shows("300"); }, "the coins of the guest signed in");
    ASSERT_EQ(me().uid, 8);
    openTheList();
    EXPECT_TRUE(shows("gd6_n.png"));
    EXPECT_FALSE(shows("gd4_n.png"));
}

TEST_F(Lobby, ThePrivateRoomsStayListedThroughAFailedRefresh) {
    director().replaceScene(privateLobby::createScene());
    wait(0.5f);
    receive(18, kOk + "4:7 0002 4:55 0002 0005 0001 '老友局' 4:56 0003 0005 0000 '以牌会友'");
    EXPECT_TRUE(shows("老友局"));
    EXPECT_TRUE(shows("3/5"));
    receive(18, "2:-1 'busy'");
    EXPECT_TRUE(shows("以牌会友"));
    receive(18, kOk + "4:7 0000");
    EXPECT_FALSE(shows("老友局"));
}

}  // namespace
}  // namespace niu
