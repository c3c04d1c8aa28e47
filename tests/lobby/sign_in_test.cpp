#include "app/config.h"
#include "app/game_system.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "lobby/loading_scene.h"
#include "lobby/sign_in_reply.h"
#include "tests/support/errands.h"
#include "tests/support/fake_host.h"
#include "tests/support/stage.h"
#include "tests/support/web_server.h"

namespace niu {
namespace {

using testing::HasSubstr;
using testing::Not;

void apply(std::string_view text, bool guestVariant = false) {
    applySignInReply(json::parseObject(text).value(), guestVariant);
}

TEST(SignInReply, FillsTheRecordsAndALaterOneReplacesThem) {
    apply(R"({"mid": 7, "money": 5000000000, "wintimes": 3, "losetimes": 4, "roll": 2, "roll1": 5,
        "username": "niu", "firstpay": 1, "othergame": 1, "hasproreward": 2, "bankruptcy": 900,
        "vipconfig": {"money": 80, "vipexptime": 30}, "vipexptime": 2,
        "serverInfo": {"hallAddr": {"ip": "10.0.0.1", "port": 4000}, "bankruptpay": {"gname": "g", "gold": 6},
                       "roomconfig": [{"roomid": 2, "ante": 50, "maxmoney": 6000000000}, {"roomid": 1}]},
        "yuleInfo": {"yuleopen": 1, "yuleconfig": [{"name": "horse", "port": 1}, {"name": "furit", "port": 2},
                                                   {"name": "horse", "port": 3, "open": 1}]}})");
    const GameSystem& servers = *GameSystem::getInstance();
    EXPECT_EQ(std::tuple(me().uid, me().coins, me().games, me().coupons), std::tuple(7, 5000000000, 7, 7));
    EXPECT_EQ(std::tuple(me().vipPrice, me().vipPriceDays, me().vipDays), std::tuple(80, 30, 2));
    EXPECT_EQ(std::tuple(me().bankruptcy, globals().bankruptcyLine, me().bankruptGold),
              std::tuple(900, 900, 6));
    EXPECT_EQ(std::tuple(globals().firstPayOpen, globals().otherGameOpen, globals().moreGamesDot),
              std::tuple(false, true, false));
    EXPECT_EQ(std::tuple(servers.lobbyHost, servers.lobbyPort), std::tuple("10.0.0.1", 4000));
    ASSERT_EQ(globals().roomList.size(), 2u);
    EXPECT_EQ(globals().roomList[0].maxmoney, 6000000000);
    EXPECT_EQ(servers.yuleConfig("horse")->port, 3);

    // Missing and mistyped keys read as nothing; only mini-game servers and a guest's account name survive.
    apply(R"({"mid": "8", "wintimes": 2147483647, "losetimes": 1, "serverInfo": [1], "yuleInfo": 3})", true);
    EXPECT_EQ(std::tuple(me().uid, me().coins, me().games, me().account), std::tuple(0, 0, INT_MAX, "niu"));
    EXPECT_TRUE(globals().firstPayOpen);
    EXPECT_TRUE(globals().roomList.empty());
    EXPECT_TRUE(servers.yuleConfig("horse")->open);
    apply("{}");
    EXPECT_EQ(me().account, "");
}

class LoadingScene : public test::Stage {
protected:
    static void start(LoginType stored) {
        globals().saveLoginType(stored);
        director().replaceScene(loginLoadingScence::scene());
        frames(1);
    }
    static bool atSignIn() { return !drawn("dan1_n.png").empty(); }
};

TEST_F(LoadingScene, SendsAStoredPhoneAccountAndAsksWhenItIsTurnedDown) {
    test::WebServer api;
    std::mutex mutex;
    std::string request;
    api.Post("/user", [&](const httplib::Request& received, httplib::Response& response) {
        const std::lock_guard lock(mutex);
        if (request.empty()) request = httplib::detail::decode_url(received.body, true);
        response.body = R"({"flag": 200, "data": {"result": -1, "mid": 5}})";
    });
    api.start();
    config().userApiUrl = api.url("/user");
    globals().saveLoginAccount("13800000000");
    globals().saveLoginPwd("secret");
    struct : Observer {
        bool accepted = false;
    } spy;
    spy.observe(kHttpReply, [&](const httpRspMsg& reply) { spy.accepted |= reply.is(kAccountSignIn); });

    start(kLoginPhone);
    test::finishErrands();
    frames(1);
    test::finishErrands();
    EXPECT_TRUE(spy.accepted);
    EXPECT_TRUE(atSignIn());
    EXPECT_EQ(me().uid, 0);
    const std::lock_guard lock(mutex);
    EXPECT_THAT(request, HasSubstr(R"("phoneno":"13800000000")"));
    EXPECT_THAT(request, HasSubstr(R"("password":"secret")"));
    EXPECT_THAT(request, Not(HasSubstr("username")));
}

TEST_F(LoadingScene, GivesUpOnASilentHostAfterFifteenSeconds) {
    const auto& host = test::FakeHost::install({{"loginQQ(Ljava/lang/String;)V", {}}});
    config().userApiUrl = "http://127.0.0.1:1/";
    start(kLoginQQ);
    EXPECT_EQ(host.calls.size(), 1u);
    wait(14.8f);
    EXPECT_FALSE(atSignIn());
    wait(0.4f);
    EXPECT_TRUE(atSignIn());
    test::finishErrands();
}

}  // namespace
}  // namespace niu
