#include "app/config.h"
#include "app/game_system.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "lobby/loading_scene.h"
#include "lobby/login_scene.h"
#include "lobby/sign_in_reply.h"
#include "net/codec/packet_parser.h"
#include "net/socket_manager.h"
#include "tests/support/api_server.h"
#include "tests/support/api_stage.h"
#include "tests/support/errands.h"
#include "tests/support/fake_host.h"
#include "tests/support/loopback_server.h"
#include "tests/support/stage.h"
#include "tests/support/web_server.h"
#include "tests/support/wire.h"
#include "ui/loading.h"

namespace niu {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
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

/// A player who signs in on a slow line, against servers that issue a new key with every sign-in and honour
/// only the newest: the API, which notes the key of every request, and the lobby server, which lets the
/// player in with the newest key only and then tells the online count.
class OverlappingSignIns : public test::ApiStage {
protected:
    OverlappingSignIns() {
        http::setPostOrder(http::PostOrder::SideBySide);
        config().userApiUrl = config().payCenterApiUrl = config().exchangeApiUrl = api.url();
        lobbyServer.listen();
    }
    ~OverlappingSignIns() override { SocketManager::releaseSocketManager(); }

    static void start(Scene* first) {
        director().replaceScene(first);
        wait(0.5f);
    }
    static bool atSignIn() { return !drawn("dan1_n.png").empty(); }
    static bool inTheLobby() { return !drawn("bai64_n.png").empty(); }

    /// A stored guest starts, and the loading scene hands over to the sign-in scene while the server still
    /// holds the automatic sign-in.
    void handOverWhileTheAutomaticSignInIsHeld() {
        api.holdFirst(kGuestSignIn);
        globals().saveLoginType(kLoginGuest);
        start(loginLoadingScence::scene());
        wait(15.5f);
        ASSERT_TRUE(atSignIn());
        // Its answer removes whatever busy indicator is up then.
        framesUntilTaken("Register.issuedAccount");
    }
    /// Taps the guest button and, while the sign-in is still on its way, closes the busy indicator.
    static void signInAsGuestAndGiveUp() {
        tapOn("dan1_n.png");
        frames(2);
        if (!drawn("load2_n.png").empty()) tapOn("load2_n.png");
        frames(2);
    }
    static void signInWithTheForm() { submitTheForm("dan2_n.png", "dlu10_n.png"); }
    static void registerWithTheForm() { submitTheForm("dlu7_n.png", "dlu11_n.png"); }
    /// Opens the form, types the account "my_ox" with its password, and submits it.
    static void submitTheForm(const std::string& opener, const std::string& submit) {
        tapOn(opener);
        wait(0.5f);
        const std::vector<Drawn> boxes = drawn("dlu9_n.png");
        tap(boxes.at(0).rect.centre());
        input().text("my_ox");
        tap(boxes.at(1).rect.centre());
        input().text("hunter22");
        tapOn(submit);
        frames(2);
    }
    void answerRegistrationsWith(std::string data) {
        const std::lock_guard lock(mutex_);
        registration_ = std::move(data);
    }

    /// Plays the lobby server for the client that has just entered the lobby: it logs the player in only
    /// with the newest key, as the operator's does, and gives the key that the login carried.
    std::string admitToTheLobby() {
        framesUntil(inTheLobby, "the lobby");
        EXPECT_TRUE(inTheLobby());
        if (!lobbyServer.accept()) return "no connection";
        PacketParser parser;
        std::optional<std::string> key;
        const auto login = [&] {
            const std::string bytes = lobbyServer.receive(10);
            InputPacket frame;
            for (size_t at = 0; at < bytes.size() && !key; ++at) {
                if (!parser.parse(&bytes[at], 1, frame) || frame.CrevasseBuffer() < 0 || frame.command() != 1)
                    continue;
                frame >> skip<int32_t> >> skip<std::string> >> skip<int64_t> >> skip<std::string> >>
                    key.emplace();
            }
            return key.has_value();
        };
        if (!framesWithTheClock(login, std::chrono::seconds(10))) {
            ADD_FAILURE() << "the lobby server waited 10 s in vain for the login";
            return "no login";
        }
        if (*key != newestKey())
            lobbyServer.send(wire::frame(1, "2:-2 '登录已过期，请重新登录'"));
        else
            lobbyServer.send(wire::frame(1, wire::kOk) + wire::frame(5, wire::kOk + "4:7 2:1 2:1 4:42"));
        return *key;
    }

    /// The requests that the server was sent, each as "Method key".
    std::vector<std::string> requests() {
        std::vector<std::string> sent = api.keys();
        std::erase_if(sent, [](const std::string& entry) { return entry.starts_with("answered "); });
        return sent;
    }
    /// Whether a request carried that key.
    static auto carries(std::string key) {
        return [key = " " + std::move(key)](const std::string& entry) { return entry.ends_with(key); };
    }
    /// The lobby has let the player in, and no request to the API has carried an overtaken key: those asked
    /// for before the first sign-in was answered carry none, and all others the newest.
    void expectSignedInWithTheNewestKey() {
        const std::string key = admitToTheLobby();
        EXPECT_EQ(key, newestKey());
        framesUntil([] { return !drawn("在线:42").empty(); }, "the online count of the lobby");
        EXPECT_THAT(drawn("在线:42"), Not(IsEmpty()));
        EXPECT_EQ(me().mtkey, newestKey());
        // The lobby asks for several things as it comes on screen, side by side.
        framesUntil(
            [this] {
                const std::vector<std::string> sent = requests();
                return taken() >= sent.size() && std::ranges::any_of(sent, carries(newestKey()));
            },
            "the answers to every request that the server was sent, one with the newest key");
        const std::vector<std::string> sent = requests();
        EXPECT_THAT(sent, testing::Contains(testing::Truly(carries(newestKey()))));
        EXPECT_THAT(sent, testing::Each(testing::AnyOf(testing::Truly(carries("")),
                                                       testing::Truly(carries(newestKey())))))
            << "requests with the key that each carried; the newest is " << newestKey();
    }

    std::string newestKey() {
        const std::lock_guard lock(mutex_);
        return fmt::format("key{}", keysIssued_);
    }
    int keysIssued() {
        const std::lock_guard lock(mutex_);
        return keysIssued_;
    }

    static constexpr int kGuest = 7;
    static constexpr int kAccount = 8;

    std::mutex mutex_;
    int keysIssued_ = 0;
    std::string registration_ = R"({"result":0})";
    LoopbackServer lobbyServer;
    test::ApiServer api{[this](const std::string& method, const Json::Value&, int) -> std::string {
        const std::lock_guard lock(mutex_);
        if (method == "Register.userName") return registration_;
        if (!method.starts_with("Login.")) return R"({"result":0})";
        return fmt::format(R"({{"result":1, "mid":{}, "money":200000, "mtkey":"key{}",
                                "serverInfo":{{"hallAddr":{{"ip":"{}", "port":{}}}}}}})",
                           method == kGuestSignIn ? kGuest : kAccount, ++keysIssued_, LoopbackServer::kHost,
                           lobbyServer.port());
    }};
};

TEST_F(OverlappingSignIns, OfTwoGuestSignInsOnlyTheNewerSignsIn) {
    api.holdFirst(kGuestSignIn);
    start(loginScene::scene());
    signInAsGuestAndGiveUp();
    tapOn("dan1_n.png");
    frames(2);
    api.letGoOfHeld();
    framesUntilTaken(kGuestSignIn, 2);
    // The earlier answer has neither opened the lobby nor ended the wait for the newer one.
    EXPECT_TRUE(atSignIn() || inTheLobby());
    expectSignedInWithTheNewestKey();
}

TEST_F(OverlappingSignIns, AGuestSignInOvertakenByTheAccountFormSignsNobodyIn) {
    api.holdFirst(kGuestSignIn);
    start(loginScene::scene());
    signInAsGuestAndGiveUp();
    signInWithTheForm();
    api.letGoOfHeld();
    expectSignedInWithTheNewestKey();
    EXPECT_EQ(keysIssued(), 2);
    EXPECT_EQ(globals().getLastLoginType(), kLoginAccount);
}

TEST_F(OverlappingSignIns, TheSignInSceneTakesAnAutomaticSignInAnsweredAfterItTookOver) {
    ASSERT_NO_FATAL_FAILURE(handOverWhileTheAutomaticSignInIsHeld());
    api.letGoOfHeld();
    expectSignedInWithTheNewestKey();
    EXPECT_EQ(keysIssued(), 1);
}

TEST_F(OverlappingSignIns, ASignInAskedForAfterTheHandOverOvertakesTheAutomaticOne) {
    ASSERT_NO_FATAL_FAILURE(handOverWhileTheAutomaticSignInIsHeld());
    signInWithTheForm();
    api.letGoOfHeld();
    expectSignedInWithTheNewestKey();
    EXPECT_EQ(keysIssued(), 2);
}

/// The automatic sign-in answered in the frame that spans the fifteenth second, whose timer hands over to the
/// sign-in scene: before the timer, as the frame takes the answers first, or after it, before the change of
/// scene. Either way the answer opens the lobby.
class AnAutomaticSignInAnsweredInTheFrameOfTheHandOver : public OverlappingSignIns,
                                                         public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Orders, AnAutomaticSignInAnsweredInTheFrameOfTheHandOver, testing::Bool(),
                         [](const auto& order) { return order.param ? "BeforeTheTimer" : "AfterTheTimer"; });

TEST_P(AnAutomaticSignInAnsweredInTheFrameOfTheHandOver, OpensTheLobby) {
    const bool answerFirst = GetParam();
    api.holdFirst(kGuestSignIn);
    globals().saveLoginType(kLoginGuest);
    start(loginLoadingScence::scene());
    wait(14);
    ASSERT_FALSE(atSignIn());
    if (answerFirst) {
        api.letGoOfHeld();
        ASSERT_TRUE(Errand::waitForAll(std::chrono::seconds(30)));
    }
    // One frame across the fifteenth second: the answer that waits is taken, then the timer is due.
    director().tick(1);
    if (!answerFirst) {
        api.letGoOfHeld();
        test::finishErrands();
    }
    expectSignedInWithTheNewestKey();
    EXPECT_EQ(keysIssued(), 1);
}

/// The player registers after the hand-over, while the automatic sign-in is still held. Whichever of the two
/// is answered first, the registration is the newer sign-in: the automatic answer opens nothing, and an
/// accepted registration signs its account in, while a refused one leaves the player with its message.
struct LateRegistration {
    bool automaticFirst;
    bool accepted;
};
class ARegistrationAfterTheHandOver : public OverlappingSignIns,
                                      public testing::WithParamInterface<LateRegistration> {};
INSTANTIATE_TEST_SUITE_P(Orders, ARegistrationAfterTheHandOver,
                         testing::Values(LateRegistration{true, true}, LateRegistration{true, false},
                                         LateRegistration{false, true}, LateRegistration{false, false}),
                         [](const auto& order) {
                             return std::string(order.param.automaticFirst ? "AutomaticFirst"
                                                                           : "RegistrationFirst") +
                                    (order.param.accepted ? "Accepted" : "Refused");
                         });

TEST_P(ARegistrationAfterTheHandOver, IsTheNewerSignIn) {
    const auto [automaticFirst, accepted] = GetParam();
    answerRegistrationsWith(accepted ? R"({"result":1})" : R"({"result":-5})");
    if (automaticFirst) api.hold("Register.userName");
    ASSERT_NO_FATAL_FAILURE(handOverWhileTheAutomaticSignInIsHeld());
    registerWithTheForm();
    if (automaticFirst) {
        api.letGoOf(kGuestSignIn);
        framesUntilTaken(kGuestSignIn);
        EXPECT_FALSE(inTheLobby());
        EXPECT_THAT(drawn("注册中..."), Not(IsEmpty()));
        api.letGoOf("Register.userName");
    }
    framesUntilTaken("Register.userName");
    if (!accepted) EXPECT_THAT(drawn("用户名已被注册"), Not(IsEmpty()));
    api.letGoOfHeld();

    if (accepted) {
        expectSignedInWithTheNewestKey();
        EXPECT_EQ(keysIssued(), 2);
        EXPECT_EQ(me().uid, kAccount);
        EXPECT_EQ(globals().getLastLoginType(), kLoginAccount);
        EXPECT_EQ(globals().getLastLoginAccount(), "my_ox");
        return;
    }
    framesUntilTaken(kGuestSignIn);
    EXPECT_TRUE(atSignIn());
    EXPECT_FALSE(inTheLobby());
    EXPECT_THAT(drawn("my_ox"), Not(IsEmpty()));
    EXPECT_EQ(Loading::getInstance(), nullptr);
    EXPECT_EQ(me().mtkey, "");
}

/// The same, with the posts answered up to three seconds late, in an order drawn from the seed.
class OverlappingSignInsOnASlowLine : public OverlappingSignIns,
                                      public testing::WithParamInterface<uint64_t> {
protected:
    OverlappingSignInsOnASlowLine() { shufflePosts(GetParam(), 90); }
};
INSTANTIATE_TEST_SUITE_P(Seeds, OverlappingSignInsOnASlowLine, test::kSeeds);

TEST_P(OverlappingSignInsOnASlowLine, OnlyTheNewestSignInCounts) {
    start(loginScene::scene());
    // Each only while the answers of those before are still on their way.
    const auto stillWaiting = [] { return atSignIn() && !inTheLobby(); };
    signInAsGuestAndGiveUp();
    if (stillWaiting()) signInAsGuestAndGiveUp();
    if (stillWaiting()) signInWithTheForm();
    expectSignedInWithTheNewestKey();
}

}  // namespace
}  // namespace niu
