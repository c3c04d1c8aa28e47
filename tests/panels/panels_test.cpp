#include "app/config.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/audio/audio.h"
#include "engine/http/http.h"
#include "engine/storage/settings.h"
#include "lobby/loading_scene.h"
#include "lobby/login_scene.h"
#include "panels/audio_setting.h"
#include "panels/bind_phone.h"
#include "panels/feedback.h"
#include "panels/lo_re_view.h"
#include "panels/modify_account_psw.h"
#include "panels/myinfoview.h"
#include "panels/notice.h"
#include "panels/panel_kit.h"
#include "panels/setting_view.h"
#include "panels/toplist.h"
#include "services/audio_manage.h"
#include "services/device_params.h"
#include "shop/reply_effects.h"
#include "shop/shop_model.h"
#include "tests/support/api_server.h"
#include "tests/support/api_stage.h"
#include "tests/support/fake_host.h"
#include "tests/support/replies.h"
#include "tests/support/stage.h"
#include "ui/amounts.h"
#include "ui/loading.h"
#include "ui/navigation.h"

namespace niu {
namespace {

/// Panels whose requests go nowhere: each test hands them the replies.
class Panels : public test::Stage {
protected:
    Panels() { config().userApiUrl = "http://127.0.0.1:1/"; }

    static void answer(const std::string& method, std::string_view data) { test::answerLatest(method, data); }
    static void typeInto(const std::string& what, const std::string& text) {
        tapOn(what);
        input().text(text);
    }
    static bool shows(const std::string& what) { return !drawn(what).empty(); }
    /// A guest's binding to an account name, sent.
    static void bindToName() {
        typeInto(kAccountRuleHint, "name");
        typeInto("请输入密码", "p");
        tapOn("ann1_n.png");
    }
};

TEST(RankAmounts, AreAbbreviatedWithRealDivision) {
    const std::pair<int64_t, const char*> cases[] = {
        {-50'000, "-50000"},       {9'999, "9999"},        {10'000, "1.0万"},     {155'000, "15.5万"},
        {99'999'999, "10000.0万"}, {100'000'000, "1.0亿"}, {250'000'000, "2.5亿"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(abbreviatedAmount(amount), text);
}

TEST_F(Panels, RanksSurviveOddRowsAndDropPicturesOfAnOlderList) {
    constexpr char kList[] = R"({"result":1,"info":[{"mnick":"甲","rank":0,"trend":3},
        {"mnick":"乙","rank":-9,"trend":-1},{"rank":7,"trend":99,"score":5}]})";
    toplist::show();
    answer("Clientbase.getRank", kList);
    EXPECT_TRUE(shows("恭喜甲、乙成为上期榜单前三名"));
    EXPECT_TRUE(shows("未入榜"));
    for (const char* icon : {"ph7_n.png", "ph10_n.png", "ph11_n.png", "ph12_n.png", "ph13_n.png"})
        EXPECT_FALSE(shows(icon)) << icon;

    answer("Clientbase.getRank", kList);
    const size_t stockHeads = drawn("nan_n.png").size();
    const auto face = std::make_shared<Image>(4, 4);
    for (const char* stale : {"rank0/1", "rank2/2", "rank-1/2", "rank"}) post(kHttpImage, {stale, face});
    EXPECT_EQ(drawn("nan_n.png").size(), stockHeads);
    post(kHttpImage, {"rank0/2", face});
    EXPECT_EQ(drawn("nan_n.png").size(), stockHeads - 2);  // The row and the podium.

    answer("Clientbase.getRank", R"({"result":1,"info":[]})");
    EXPECT_TRUE(shows("成为上期榜单前三名"));
    EXPECT_EQ(me().rankScore, 0);
}

TEST_F(Panels, OnlyTheOtherTabAsksForAList) {
    toplist::show();
    answer("Clientbase.getRank", R"({"result":1,"resetTime":"5:00","info":[{"mnick":"甲","rank":1},{}]})");
    wait(0.5f);
    tapOn("ph15_n.png");
    EXPECT_EQ(Loading::getInstance(), nullptr);
    EXPECT_TRUE(shows("甲"));
    EXPECT_TRUE(shows("本榜单将于次日凌晨5:00重置"));

    tapOn("ph17_n.png");
    EXPECT_NE(Loading::getInstance(), nullptr);
    EXPECT_TRUE(shows("ph3_n.png"));
    for (const char* emptied : {"甲", "本榜单将于次日凌晨5:00重置"}) EXPECT_FALSE(shows(emptied)) << emptied;
}

TEST_F(Panels, RegistrationStoresWhatWasSubmitted) {
    globals().issuedAccount = "first";
    globals().issuedPassword = "word";
    loReView::show(loReView::kRegister);
    tapOn("dlu11_n.png");
    Loading::remove();
    typeInto("first", "_edited");
    ASSERT_TRUE(shows("first_edited"));
    answer("Register.userName", R"({"result":1})");
    EXPECT_EQ(globals().getLastLoginAccount(), "first");
    EXPECT_EQ(globals().issuedAccount, "");
}

TEST_F(Panels, TheProfileKeepsWhatWasSubmittedAndClosesOnARefusal) {
    me().nickname = "牛";
    myinfoview::show();
    typeInto("grxx6_n.png", "一");
    tapOn("tc_n.png");
    typeInto("grxx6_n.png", "二");
    answer("Clientbase.updateUser", R"({"result":1})");
    EXPECT_EQ(me().nickname, "牛一");

    myinfoview::show();
    typeInto("grxx6_n.png", "三");
    tapOn("tc_n.png");
    post(kHttpReply, test::replyToLatest("Clientbase.updateUser", "", false));
    EXPECT_EQ(myinfoview::getInstance(), nullptr);
    EXPECT_EQ(me().nickname, "牛一");

    me().sid = kLoginQQ;
    myinfoview::show();
    typeInto("grxx6_n.png", "四");
    EXPECT_TRUE(shows("牛一"));
}

TEST_F(Panels, FeedbackShowsWhatWasSubmittedAndKeepsTheNewestLineInSight) {
    me().nickname = "牛";
    feedback::show();
    answer("Feedback.getHistory", R"({"msg":[{"feedback":" ","reply":"1\n2\n3\n4\n5\n6\n7\n8\n9\n10"},7]})");
    EXPECT_FALSE(shows("牛: "));
    typeInto("nk3_n.png", "问");
    tapOn("wen20_n.png");
    Loading::remove();
    typeInto("nk3_n.png", "再问");
    answer("Feedback.set", R"({"result":1})");
    EXPECT_TRUE(shows("牛:问"));
    EXPECT_TRUE(shows("问再问"));
}

TEST_F(Panels, TheDailyPanelIgnoresAStrayPictureAndARewardWithoutABalance) {
    me().coins = 500;
    me().loginRewardFlag = 1;
    notice::show();
    post(kHttpImage, {"-1", std::make_shared<Image>(4, 4)});
    answer("Clientbase.getNotice", R"({"msg":[]})");
    EXPECT_FALSE(shows("gd8_n.png"));
    tapOn("ggao3_n.png");
    answer("Clientbase.loginReward", R"({"result":1,"rewardMoney":9})");
    EXPECT_EQ(me().coins, 500);
    EXPECT_TRUE(shows("ggao24_n.png"));
}

TEST_F(Panels, ABindingAdoptsTheLoginOfTheReply) {
    me().sid = kLoginGuest;
    bindPhone::show(bindPhone::kGuest);
    bindToName();
    answer("Register.userNameBinding", R"({"result":1})");  // For a page that was never built.
    answer("Clientbase.guestBingding", R"({"result":1,"type":2,"phoneno":"139","password":"p","money":5e9})");
    EXPECT_EQ(globals().getLastLoginType(), 101);
    EXPECT_EQ(globals().getLastLoginAccount(), "139");
    EXPECT_EQ(globals().getLastLoginPwd(), "p");
    EXPECT_EQ(me().coins, 5'000'000'000);
}

TEST_F(Panels, ABindingThatIsRefusedSaysWhyAndStoresNothing) {
    me().sid = kLoginGuest;
    bindPhone::show(bindPhone::kGuest);
    bindToName();
    answer("Clientbase.guestBingding", R"({"result":-4})");
    answer("Clientbase.guestBingding", R"({"result":-6,"type":1})");
    wait(0.1f);
    for (const char* silent : {"用户名重复", "手机号重复"}) EXPECT_FALSE(shows(silent)) << silent;

    const std::pair<const char*, const char*> refusals[] = {
        {R"({"result":0})", "注册失败"},
        {R"({"result":-1})", "该设备已经绑定过"},
        {R"({"result":-2})", "用户名或密码为空"},
        {R"({"result":-3})", "用户名不合法"},
        {R"({"result":-4,"type":1})", "用户名重复"},
        {R"({"result":-4,"type":2})", "手机号重复"},
        {R"({"result":-5})", "验证码不正确"},
    };
    for (const auto& [data, text] : refusals) {
        answer("Clientbase.guestBingding", data);
        wait(0.1f);
        EXPECT_TRUE(shows(text)) << data;
    }
    tapOn("绑定手机");
    typeInto("请输入手机号码", "13900000000");
    tapOn("wen16_n.png");
    answer("Register.getIdcode", R"({"result":0})");
    wait(0.1f);
    EXPECT_TRUE(shows("该手机号已经被绑定了"));
    EXPECT_NE(bindPhone::getInstance(), nullptr);
    EXPECT_EQ(me().sid, kLoginGuest);
    EXPECT_EQ(globals().getLastLoginAccount(), "");
}

TEST_F(Panels, VolumesAreHeardAtOnceAndStoredOnClosing) {
    audioSetting::show();
    wait(0.5f);
    tap(drawn("volum2_n.png").at(0).rect.at({0.25f, 0.5f}));
    EXPECT_FLOAT_EQ(audioManage::musicVolume, 0.25f);
    EXPECT_EQ(settings().getFloat("backmusicvolume", -1), -1);
    tapOn("tc_n.png");
    EXPECT_FLOAT_EQ(settings().getFloat("backmusicvolume", -1), 0.25f);
    EXPECT_FLOAT_EQ(settings().getFloat("musiceffectvolume", -1), 0.6f);
}

TEST_F(Panels, TheTablesMusicStartsAgainAtEveryAudibleVolume) {
    const auto starts = [] { return std::ranges::count(engine::audio::recent(), "backmusic.mp3"); };
    audioSetting::show();
    wait(0.5f);
    const Rect bar = drawn("volum2_n.png").at(0).rect;
    tap(bar.at({0.5f, 0.5f}));
    tap(bar.at({0.75f, 0.5f}));
    EXPECT_EQ(starts(), 2);
    tap(bar.at({0, 0.5f}));
    EXPECT_EQ(audioManage::musicVolume, 0);
    EXPECT_EQ(starts(), 2);
}

TEST_F(Panels, TheHubSpeaksTheDevicesLanguage) {
    test::FakeHost::install({{"getLanguage()I", 1}});
    settingView::show();
    EXPECT_TRUE(shows("意見回饋"));
}

/// Panels against a server of the test's.
class PanelServer : public test::ApiStage {
protected:
    PanelServer() { config().userApiUrl = server.url(); }

    test::ApiServer server{[](const std::string& method, const Json::Value& param, int) -> std::string {
        if (method == "Clientbase.getRank")
            return fmt::format(R"({{"result":1, "resetTime":"{}", "info":[]}})", json::getInt(param, "type"));
        if (method == "Feedback.getHistory") return R"({"msg":[{"feedback":"旧问", "reply":"旧答"}]})";
        return R"({"result":1})";
    }};
};

/// The same, with the answers in an order drawn from the seed, as a slow network might give them.
using PanelRequests = test::Shuffled<PanelServer>;
INSTANTIATE_TEST_SUITE_P(Seeds, PanelRequests, test::kSeeds);

TEST_P(PanelRequests, TheRankListShownIsThatOfTheTabChosenLast) {
    toplist::show();
    tapOn("load2_n.png");
    tapOn("ph16_n.png");
    framesUntilTaken(2);
    EXPECT_FALSE(drawn("本榜单将于次日凌晨2重置").empty());
}

TEST_P(PanelRequests, AQuestionAskedBeforeTheHistoryCameStandsBelowIt) {
    me().nickname = "牛";
    feedback::show();
    tapOn("load2_n.png");
    tap(drawn("nk3_n.png").at(0).rect.centre());
    input().text("新问");
    tapOn("wen20_n.png");
    framesUntilTaken(2);
    const auto answer = drawn("客服：旧答"), question = drawn("牛:新问");
    ASSERT_THAT(answer, testing::SizeIs(1));
    ASSERT_THAT(question, testing::SizeIs(1));
    EXPECT_GT(answer[0].rect.centre().y, question[0].rect.centre().y);
}

/// The steps that the tests of late logins share.
class LoginStage : public test::ApiStage {
protected:
    /// Binds the guest to "my_ox" with "hunter22" on the binding popup on screen.
    static void bindToMyOx() {
        tapOn(kAccountRuleHint);
        input().text("my_ox");
        tapOn("请输入密码");
        input().text("hunter22");
        tapOn("ann1_n.png");
    }
};

/// A player signed in with an account changes the login password, and the server holds the answer until
/// the player has closed the popup. Posts go side by side, as players have them. The server takes a change
/// whose old password is the one that it holds, and a binding to "my_ox" with the password "hunter22". It
/// refuses "my_ox" with another password than its own, signs "my_ox" in as 7 and every other account, and
/// the guest, as 8, and notes the accounts and passwords that the sign-ins carried.
class LatePasswordChange : public LoginStage {
protected:
    explicit LatePasswordChange(bool holdChanges = true) {
        http::setPostOrder(http::PostOrder::SideBySide);
        config().userApiUrl = api.url();
        navigation().signInScene = loginScene::scene;
        me().uid = 7;
        me().sid = kLoginAccount;
        storeLogin(kLoginAccount, "my_ox", "old");
        shop();  // Which is there from the sign-in on.
        if (holdChanges) api.hold(kPasswordMethod);
    }

    /// Changes the password and closes the popup, once the server has been sent the change when `sent`.
    void changeAndClose(const char* from = "old", const char* to = "new1", bool sent = true) {
        const size_t before = api.requests().size();
        modifyAccountPsw::show(modifyAccountPsw::kLoginPassword);
        wait(0.3f);
        const std::vector<Drawn> boxes = drawn("bxx4_n.png");
        for (size_t box = 0; box < boxes.size(); ++box) {
            tap(boxes[box].rect.centre());
            input().text(box == 0 ? from : to);
        }
        tapOn("ann1_n.png");
        if (sent)
            framesUntil([&] { return api.requests().size() > before; }, "the server to be sent the change");
        tapOn("tc_n.png");
        wait(0.3f);
        ASSERT_EQ(modifyAccountPsw::getInstance(), nullptr);
    }
    /// As a guest, binds to "my_ox" and closes the popup once the server has been sent the binding; or, when
    /// `answered`, waits until the popup has taken the answer and closed itself. The guest's sign-in stored
    /// only its kind, and left in storage the name of the account stored before it, if any.
    void bindAndClose(bool answered = false, const char* nameLeftInStorage = "") {
        me().sid = kLoginGuest;
        storeLogin(kLoginGuest, nameLeftInStorage, "");
        bindPhone::show(bindPhone::kGuest);
        wait(0.3f);
        bindToMyOx();
        if (answered) {
            framesUntilTaken(kBindingMethod);
        } else {
            framesUntil([this] { return !api.requests().empty(); }, "the server to be sent the binding");
            tapOn("tc_n.png");
            wait(0.3f);
        }
        ASSERT_EQ(bindPhone::getInstance(), nullptr);
    }
    /// Switches account and signs in again: as the guest when `account` is null, else on the account form,
    /// with what it offers when `account` is empty or with that account and password.
    static void switchAndSignIn(const char* account, const char* password = "") {
        returnToSignIn();
        wait(0.5f);
        if (!account) return tapOn("dan1_n.png");
        tapOn("dan2_n.png");
        wait(0.5f);
        if (*account) {
            for (const Drawn& box : drawn("dlu9_n.png")) {
                tap(box.rect.centre());
                for (int i = 0; i < 8; ++i) input().key(Key::Backspace);
            }
            const std::vector<Drawn> boxes = drawn("dlu9_n.png");
            tap(boxes.at(0).rect.centre());
            input().text(account);
            tap(boxes.at(1).rect.centre());
            input().text(password);
        }
        tapOn("dlu10_n.png");
    }
    /// Starts the game again, and gives what its automatic sign-in carried.
    std::string theNextStartsSignIn() {
        director().replaceScene(loginLoadingScence::scene());
        const size_t before = signIns().size();
        framesUntil([&] { return signIns().size() > before; }, "the automatic sign-in of the next start");
        const std::vector<std::string> all = signIns();
        return all.size() > before ? all.back() : "none";
    }
    void letTheChangeBeAnswered() {
        api.letGoOfHeld();
        framesUntilTaken(kPasswordMethod);
    }
    static std::tuple<int, std::string, std::string> storedLogin() {
        return {globals().getLastLoginType(), globals().getLastLoginAccount(), globals().getLastLoginPwd()};
    }
    std::vector<std::string> signIns() {
        const std::lock_guard lock(mutex_);
        return signIns_;
    }
    std::string serversPassword() {
        const std::lock_guard lock(mutex_);
        return password_;
    }

    std::mutex mutex_;
    std::vector<std::string> signIns_;
    std::string password_ = "old";
    std::string registrationAnswer = R"({"result":1})";
    test::ApiServer api{[this](const std::string& method, const Json::Value& param, int) -> std::string {
        const std::lock_guard lock(mutex_);
        if (method == kPasswordMethod) {
            if (json::getString(param, "oldpassword") != password_) return R"({"result":-1})";
            password_ = json::getString(param, "newpassword");
            return R"({"result":1})";
        }
        if (method == kRegistration) return registrationAnswer;
        if (method == kBindingMethod) {
            password_ = "hunter22";
            return R"({"result":1,"type":1,"username":"my_ox","password":"hunter22","money":210000,)"
                   R"("rewardMoney":10000})";
        }
        if (method == kGuestSignIn) return R"({"result":1, "mid":8, "mtkey":"k"})";
        if (method != kAccountSignIn) return R"({"result":1})";
        const std::string account = json::getString(param, "username");
        const std::string password = json::getString(param, "password");
        signIns_.push_back(account + ' ' + password);
        if (account == "my_ox" && password != password_) return R"({"result":0})";
        return fmt::format(R"({{"result":1, "mid":{}, "mtkey":"k{}"}})", account == "my_ox" ? 7 : 8,
                           signIns_.size());
    }};
};

TEST_F(LatePasswordChange, TheNextStartSignsInWithTheNewPassword) {
    ASSERT_NO_FATAL_FAILURE(changeAndClose());
    letTheChangeBeAnswered();
    EXPECT_EQ(storedLogin(), std::tuple(kLoginAccount, "my_ox", "new1"));

    director().replaceScene(loginLoadingScence::scene());
    framesUntil([this] { return !signIns().empty(); }, "the automatic sign-in of the next start");
    EXPECT_THAT(signIns(), testing::ElementsAre("my_ox new1"));
}

TEST_F(LatePasswordChange, AnAnswerAfterTheSwitchToAnotherAccountLeavesThatAccountsPassword) {
    ASSERT_NO_FATAL_FAILURE(changeAndClose());
    ASSERT_NO_FATAL_FAILURE(switchAndSignIn("cow", "moo"));
    framesUntilTaken(kAccountSignIn);
    ASSERT_EQ(me().uid, 8);

    letTheChangeBeAnswered();
    frames(2);
    EXPECT_EQ(storedLogin(), std::tuple(kLoginAccount, "cow", "moo"));
    EXPECT_THAT(signIns(), testing::ElementsAre("cow moo"));
}

/// The player changes the password from "old" to "new1", closes the popup and, before that change is
/// answered, changes it from "new1" to "new2". The server takes the first change at once and holds only its
/// answer, so that it would come after the second's; or it holds both changes until the test lets go.
class TwoPasswordChanges : public LatePasswordChange, public testing::WithParamInterface<bool> {
protected:
    TwoPasswordChanges() : LatePasswordChange(false) {
        if (firstAnsweredLast()) {
            api.holdFirstAnswer(kPasswordMethod);
        } else {
            api.hold(kPasswordMethod);
        }
    }
    static bool firstAnsweredLast() { return GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Answers, TwoPasswordChanges, testing::Bool(),
                         [](const auto& answers) { return answers.param ? "TheFirstHeld" : "BothHeld"; });

TEST_P(TwoPasswordChanges, TheStoredPasswordIsTheOneThatTheServerTookLast) {
    ASSERT_NO_FATAL_FAILURE(changeAndClose("old", "new1"));
    ASSERT_NO_FATAL_FAILURE(changeAndClose("new1", "new2", false));
    // Time for the second change to reach the server, were it sent before the first is answered.
    framesToShowThatNothingComes();
    api.letGoOfHeld();
    framesUntilTaken(kPasswordMethod, 2);

    EXPECT_EQ(serversPassword(), "new2");
    EXPECT_EQ(storedLogin(), std::tuple(kLoginAccount, "my_ox", "new2"));
    // The second went out once the first was answered.
    EXPECT_THAT(api.log(),
                testing::ElementsAre("Register.resetPassword for 7", "answered Register.resetPassword",
                                     "Register.resetPassword for 7", "answered Register.resetPassword"));
    director().replaceScene(loginLoadingScence::scene());
    framesUntil([this] { return !signIns().empty(); }, "the automatic sign-in of the next start");
    EXPECT_THAT(signIns(), testing::ElementsAre("my_ox new2"));
}

/// What is on its way when the player switches account and tries, on the sign-in scene, to register "cow".
struct LateLogin {
    const char* method;
    bool registered;
    std::tuple<int, std::string, std::string> stored;
    const char* nextStart;

    friend void PrintTo(const LateLogin& late, std::ostream* out) {
        *out << late.method << (late.registered ? " before an accepted" : " before a refused")
             << " registration";
    }
};

/// A guest's binding to "my_ox", or an account's change of its password to "new1", held by the server until
/// the player has switched account and the registration of "cow" has been refused or accepted. Only a login
/// stored since keeps the late answer from storing its own.
class LateLoginBehindARegistration : public LatePasswordChange,
                                     public testing::WithParamInterface<LateLogin> {
protected:
    LateLoginBehindARegistration() : LatePasswordChange(false) {
        api.hold(GetParam().method);
        const std::lock_guard lock(mutex_);
        registrationAnswer = GetParam().registered ? R"({"result":1})" : R"({"result":5})";
    }

    void registerCow() {
        returnToSignIn();
        wait(0.5f);
        tapOn("dlu7_n.png");
        wait(0.5f);
        const std::vector<Drawn> boxes = drawn("dlu9_n.png");
        ASSERT_EQ(boxes.size(), 2u);
        tap(boxes[0].rect.centre());
        input().text("cow");
        tap(boxes[1].rect.centre());
        input().text("moo");
        tapOn("dlu11_n.png");
        framesUntilTaken(kRegistration);
    }
};

TEST_P(LateLoginBehindARegistration, StoresItsLoginUnlessTheRegistrationSignedIn) {
    if (GetParam().method == std::string_view(kBindingMethod)) {
        ASSERT_NO_FATAL_FAILURE(bindAndClose());
    } else {
        ASSERT_NO_FATAL_FAILURE(changeAndClose());
    }
    ASSERT_NO_FATAL_FAILURE(registerCow());
    EXPECT_EQ(!drawn("用户名已被注册").empty(), !GetParam().registered);

    // An accepted registration's sign-in may wait for the binding's answer, as both concern the balances.
    api.letGoOfHeld();
    framesUntilTaken(GetParam().method);
    if (GetParam().registered) framesUntilTaken(kAccountSignIn);
    EXPECT_EQ(me().uid, GetParam().registered ? 8 : 0);
    EXPECT_EQ(storedLogin(), GetParam().stored);
    EXPECT_EQ(theNextStartsSignIn(), GetParam().nextStart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateLoginBehindARegistration,
    testing::Values(LateLogin{kBindingMethod, false, {kLoginAccount, "my_ox", "hunter22"}, "my_ox hunter22"},
                    LateLogin{kPasswordMethod, false, {kLoginAccount, "my_ox", "new1"}, "my_ox new1"},
                    LateLogin{kBindingMethod, true, {kLoginAccount, "cow", "moo"}, "cow moo"},
                    LateLogin{kPasswordMethod, true, {kLoginAccount, "cow", "moo"}, "cow moo"}),
    [](const auto& late) {
        return std::string(late.param.method == std::string_view(kBindingMethod) ? "Binding"
                                                                                 : "PasswordChange") +
               (late.param.registered ? "OvertakenByAnAcceptedRegistration" : "BehindARefusedRegistration");
    });

/// A guest binds to "my_ox" and changes the login password from "hunter22" to "new1" at once, before the
/// binding is answered, which the server takes at once and answers late; or once the binding is answered.
class BindingThenPasswordChange : public LatePasswordChange, public testing::WithParamInterface<bool> {
protected:
    BindingThenPasswordChange() : LatePasswordChange(false) {
        if (bindingAnsweredLate()) api.holdFirstAnswer(kBindingMethod);
    }
    static bool bindingAnsweredLate() { return GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Answers, BindingThenPasswordChange, testing::Bool(), [](const auto& answers) {
    return answers.param ? "ChangedBeforeTheBindingsAnswer" : "ChangedAfterTheBindingsAnswer";
});

TEST_P(BindingThenPasswordChange, TheNextStartSignsInWithTheNewPassword) {
    const bool late = bindingAnsweredLate();
    ASSERT_NO_FATAL_FAILURE(bindAndClose(!late));
    ASSERT_NO_FATAL_FAILURE(changeAndClose("hunter22", "new1", !late));
    if (late) {
        // Time for the change to reach the server, were it sent before the binding is answered.
        framesToShowThatNothingComes();
        api.letGoOfHeld();
        framesUntilTaken(kBindingMethod);
    }
    framesUntilTaken(kPasswordMethod);

    EXPECT_EQ(serversPassword(), "new1");
    EXPECT_EQ(storedLogin(), std::tuple(kLoginAccount, "my_ox", "new1"));
    // The change went out once the binding was answered.
    EXPECT_THAT(api.log(),
                testing::ElementsAre("Clientbase.guestBingding for 7", "answered Clientbase.guestBingding",
                                     "Register.resetPassword for 7", "answered Register.resetPassword"));
    EXPECT_EQ(theNextStartsSignIn(), "my_ox new1");
}

/// A guest binds to "my_ox" with "hunter22" and, while the binding is on its way, changes the login password
/// to "new1". The change goes out once the binding is answered, and the server takes it but holds its
/// answer until the player has switched account and signed in: with what the form offers, which the server
/// refuses as it holds "new1" by then, or as "cow". The change concerns the account that the binding set.
struct SignInBehindAChangeAfterABinding {
    const char* since;
    const char* nameLeftInStorage;  // By the guest's sign-in, of an account stored before it.
    const char* account;
    const char* password;
    std::tuple<int, std::string, std::string> stored;
    const char* nextStart;

    friend void PrintTo(const SignInBehindAChangeAfterABinding& late, std::ostream* out) {
        *out << late.since;
    }
};

class PasswordChangeBehindABinding : public LatePasswordChange,
                                     public testing::WithParamInterface<SignInBehindAChangeAfterABinding> {
protected:
    PasswordChangeBehindABinding() : LatePasswordChange(false) {
        api.holdFirstAnswer(kBindingMethod);
        api.holdFirstAnswer(kPasswordMethod);
    }
};

TEST_P(PasswordChangeBehindABinding, StoresItsPasswordWhenTheSignInSinceIsOfTheBoundAccount) {
    const SignInBehindAChangeAfterABinding& late = GetParam();
    ASSERT_NO_FATAL_FAILURE(bindAndClose(false, late.nameLeftInStorage));
    ASSERT_NO_FATAL_FAILURE(changeAndClose("hunter22", "new1", false));
    api.letGoOf(kBindingMethod);
    framesUntilTaken(kBindingMethod);
    framesUntil([this] { return serversPassword() == "new1"; }, "the server to take the change");
    ASSERT_EQ(storedLogin(), std::tuple(kLoginAccount, "my_ox", "hunter22"));

    ASSERT_NO_FATAL_FAILURE(switchAndSignIn(late.account, late.password));
    framesUntilTaken(kAccountSignIn);
    api.letGoOfHeld();
    framesUntilTaken(kPasswordMethod);

    EXPECT_EQ(storedLogin(), late.stored);
    EXPECT_EQ(theNextStartsSignIn(), late.nextStart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasswordChangeBehindABinding,
    testing::Values(
        SignInBehindAChangeAfterABinding{
            "ARefusedSignInOfTheBoundAccount", "", "", "", {kLoginAccount, "my_ox", "new1"}, "my_ox new1"},
        SignInBehindAChangeAfterABinding{
            "AnotherAccount", "", "cow", "moo", {kLoginAccount, "cow", "moo"}, "cow moo"},
        SignInBehindAChangeAfterABinding{"AnotherAccountWhoseNameTheGuestLeft",
                                         "cow",
                                         "cow",
                                         "moo",
                                         {kLoginAccount, "cow", "moo"},
                                         "cow moo"}),
    [](const auto& late) { return std::string(late.param.since); });

/// A late answer that sets the password of "my_ox", and the sign-in that the player makes after switching
/// account while it is on its way: as the guest when `account` is null, else on the account form, with what
/// it offers when `account` is empty.
struct SignInBeforeTheAnswer {
    const char* method;
    const char* since;
    const char* account;
    const char* password;
    std::tuple<int, std::string, std::string> stored;
    const char* nextStart;  // Null after the guest's, as this server notes only accounts.

    std::string name() const {
        return (method == std::string_view(kBindingMethod) ? "BindingAfter" : "PasswordChangeAfter") +
               std::string(since);
    }
    friend void PrintTo(const SignInBeforeTheAnswer& late, std::ostream* out) { *out << late.name(); }
};

const SignInBeforeTheAnswer kSignInsBeforeTheAnswer[] = {
    {kPasswordMethod, "ARefusedSignIn", "", "", {kLoginAccount, "my_ox", "new1"}, "my_ox new1"},
    {kPasswordMethod, "AnotherAccount", "cow", "moo", {kLoginAccount, "cow", "moo"}, "cow moo"},
    {kPasswordMethod, "TheGuest", nullptr, nullptr, {kLoginGuest, "my_ox", "old"}, nullptr},
    {kBindingMethod, "ATypo", "my_ox", "hunter2", {kLoginAccount, "my_ox", "hunter22"}, "my_ox hunter22"},
    {kBindingMethod, "AnotherAccount", "cow", "moo", {kLoginAccount, "cow", "moo"}, "cow moo"},
};

/// The guest's binding to "my_ox", or the account's change of its password from "old" to "new1": the server
/// takes it at once and holds its answer until the player has signed in again. Only a sign-in of another
/// account, or of the guest, keeps that answer from storing its login.
class LateLoginBehindASignIn : public LatePasswordChange,
                               public testing::WithParamInterface<SignInBeforeTheAnswer> {
protected:
    LateLoginBehindASignIn() : LatePasswordChange(false) { api.holdFirstAnswer(GetParam().method); }
};

TEST_P(LateLoginBehindASignIn, StoresItsLoginUnlessTheSignInWasOfAnotherAccount) {
    const SignInBeforeTheAnswer& late = GetParam();
    const bool binding = late.method == std::string_view(kBindingMethod);
    if (binding) {
        ASSERT_NO_FATAL_FAILURE(bindAndClose());
    } else {
        ASSERT_NO_FATAL_FAILURE(changeAndClose());
    }
    ASSERT_NO_FATAL_FAILURE(switchAndSignIn(late.account, late.password));
    const char* signIn = late.account ? kAccountSignIn : kGuestSignIn;
    // A sign-in goes out once a binding is answered, as both concern the balances; not so behind a change.
    if (!binding) framesUntilTaken(signIn);
    api.letGoOfHeld();
    framesUntilTaken(late.method);
    framesUntilTaken(signIn);

    EXPECT_EQ(storedLogin(), late.stored);
    if (late.nextStart) EXPECT_EQ(theNextStartsSignIn(), late.nextStart);
}

INSTANTIATE_TEST_SUITE_P(Cases, LateLoginBehindASignIn, testing::ValuesIn(kSignInsBeforeTheAnswer),
                         [](const auto& late) { return late.param.name(); });

/// A player quits by the sign-in scene's question while an answer that stores a login is on its way: the
/// server holds it until the game has waited a second. Posts go side by side, as players have them. The
/// server notes every sign-in, "guest" or the account and password that it carried.
class QuitAtSignIn : public LoginStage {
protected:
    static constexpr char kWaiting[] = "正在保存账号信息...";

    QuitAtSignIn() {
        http::setPostOrder(http::PostOrder::SideBySide);
        config().userApiUrl = api.url();
        navigation().signInScene = loginScene::scene;
        shop();  // Which is there from the sign-in on.
    }

    static bool shows(const std::string& what) { return !drawn(what).empty(); }
    bool received(const std::string& method) {
        return std::ranges::any_of(api.requests(),
                                   [&](const std::string& entry) { return entry.starts_with(method); });
    }
    static void typeInto(const Drawn& box, const std::string& text) {
        tap(box.rect.centre());
        input().text(text);
    }
    /// Registers "my_ox" on the sign-in scene's form; the server has taken it and holds the answer.
    void registerMyOxOnASlowLine() {
        api.hold(kRegistration);
        director().replaceScene(loginScene::scene());
        wait(0.5f);
        tapOn("dlu7_n.png");
        wait(0.5f);
        const std::vector<Drawn> boxes = drawn("dlu9_n.png");
        typeInto(boxes.at(0), "my_ox");
        typeInto(boxes.at(1), "hunter22");
        tapOn("dlu11_n.png");
        framesUntil([this] { return received(kRegistration); }, "the server to be sent the registration");
    }
    static void quitByTheQuestion() {
        input().key(Key::Back);
        wait(0.3f);
        tapOn("wen25_n.png");
    }
    /// Lets the held answers go once the game has waited for them a second, and frames until it ends. Gives
    /// the login stored then, which is all that the next start has.
    std::tuple<int, std::string, std::string> loginStoredAtTheEnd() {
        wait(1);
        EXPECT_FALSE(director().hasEnded());
        EXPECT_TRUE(shows(kWaiting));
        api.letGoOfHeld();
        framesUntil([] { return director().hasEnded(); }, "the game to end");
        EXPECT_TRUE(director().hasEnded());
        return {globals().getLastLoginType(), globals().getLastLoginAccount(), globals().getLastLoginPwd()};
    }
    void startAgain() {
        director().cancelEnd();
        const size_t before = signIns().size();
        director().replaceScene(loginLoadingScence::scene());
        framesUntil([&] { return signIns().size() > before; }, "the automatic sign-in of the next start");
    }
    std::vector<std::string> signIns() {
        const std::lock_guard lock(mutex_);
        return signIns_;
    }

    std::mutex mutex_;
    std::vector<std::string> signIns_;
    test::ApiServer api{[this](const std::string& method, const Json::Value& param, int) -> std::string {
        if (method == kBindingMethod)
            return R"({"result":1, "type":1, "username":"my_ox", "password":"hunter22", "money":210000,
                       "rewardMoney":10000})";
        if (method != kGuestSignIn && method != kAccountSignIn) return R"({"result":1})";
        const std::lock_guard lock(mutex_);
        signIns_.push_back(method == kGuestSignIn ? "guest"
                                                  : json::getString(param, "username") + ' ' +
                                                        json::getString(param, "password"));
        return R"({"result":1, "mid":8, "mtkey":"k"})";
    }};
};

TEST_F(QuitAtSignIn, WaitsForABindingLeftBehindByASwitchOfAccount) {
    me().uid = 7;
    me().sid = kLoginGuest;
    globals().cardOpen = 1;
    storeLogin(kLoginGuest, "", "");
    api.hold(kBindingMethod);
    settingView::show();
    wait(0.3f);
    tapOn("账号绑定(有奖领)");
    wait(0.3f);
    bindToMyOx();
    framesUntil([this] { return received(kBindingMethod); }, "the server to be sent the binding");
    tapOn("tc_n.png");
    wait(0.3f);
    settingView::show();
    wait(0.3f);
    tapOn("wen19_n.png");
    wait(0.5f);
    ASSERT_TRUE(shows("dan2_n.png"));

    quitByTheQuestion();
    EXPECT_EQ(loginStoredAtTheEnd(), std::tuple(kLoginAccount, "my_ox", "hunter22"));
    startAgain();
    EXPECT_THAT(signIns(), testing::ElementsAre("my_ox hunter22"));
}

TEST_F(QuitAtSignIn, WaitsForARegistrationOnItsForm) {
    registerMyOxOnASlowLine();

    quitByTheQuestion();
    EXPECT_EQ(loginStoredAtTheEnd(), std::tuple(kLoginAccount, "my_ox", "hunter22"));
    framesUntil([this] { return !signIns().empty(); }, "the sign-in that follows the registration");
    startAgain();
    EXPECT_THAT(signIns(), testing::ElementsAre("my_ox hunter22", "my_ox hunter22"));
}

TEST_F(QuitAtSignIn, DoesNotWaitForARegistrationWhoseFormIsClosed) {
    registerMyOxOnASlowLine();
    tapOn("load2_n.png");
    tapOn("tc_n.png");
    wait(0.3f);
    ASSERT_EQ(loReView::getInstance(), nullptr);

    // Its answer would store nothing, since only the form signs its account in.
    quitByTheQuestion();
    EXPECT_TRUE(director().hasEnded());
    EXPECT_FALSE(shows(kWaiting));
}

}  // namespace
}  // namespace niu
