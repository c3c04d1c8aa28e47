/*
 * Tests the client's web requests against servers on the same machine, from the signed form that
 * goes out to the events that come back. The fixture points all three endpoints at one server and
 * writes toasts, replies, errors and pictures into a single list, so tests can check their order
 * too. Requests run in the background: a test makes its calls, waits with exchange(), and then
 * compares. Later tests cover answers held back or orphaned, uploads and the QQ sign-in.
 */
#include "services/http_req.h"

#include <future>

#include "app/config.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/core/digest.h"
#include "engine/storage/files.h"
#include "services/device_params.h"
#include "services/qq_login.h"
#include "tests/support/errands.h"
#include "tests/support/fake_host.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_directory.h"
#include "tests/support/web_server.h"

namespace niu {
namespace {

using testing::ElementsAre;

// The text is the request's values joined in the order of their keys, without the keys. It is
// hashed, put behind the signing string and hashed again.
std::string signatureOf(const std::string& text) {
    return md5Hex(config().apiSignString + md5Hex(text));
}

/// The client before its first sign-in, and a server that gives every request the same answer. It keeps the
/// answer to one method back until the test lets it go, for 30 s at most.
class HttpApi : public testing::Test, public Observer {
protected:
    static constexpr char kHeldMethod[] = "Shoplist.get";

    HttpApi() {
        // These values turn up in each signed request as cid 10, pid 20 and version 1.0.
        test::FakeHost::install({{"getCid()I", 10},
                                 {"getPid()I", 20},
                                 {"getGameVersion()Ljava/lang/String;", std::string("1.0")}});
        me().sid = kLoginGuest;
        setWritableDirectory(folder.path());
        config().userApiUrl = server.url("/user");
        config().payCenterApiUrl = server.url("/pay");
        config().exchangeApiUrl = server.url("/exchange");

        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            // Waits before taking the lock. With the lock held, one kept-back request would block
            // every other answer, and the test's own access as well.
            if (request.body.find(kHeldMethod) != std::string::npos) held.wait_for(std::chrono::seconds(30));
            const std::lock_guard lock(mutex_);
            // Requests are noted when they are answered, so one that is kept back appears after
            // those that overtook it.
            received_.push_back(request);
            response.body = answer_;
        };
        // Any other path, such as /absent, gets a 404.
        server.Post("/(user|pay|exchange)", serve).Get("/picture", serve);
        server.start();

        httpReq::getInstance()->showToast = [this](const std::string& text) { events.push_back(text); };
        observe(kHttpReply, [this](const httpRspMsg& each) { note(each.ok ? "ok " : "refused ", each); });
        observe(kHttpError, [this](const httpRspMsg& each) { note("error ", each); });
        observe(kHttpImage, [this](const httpRspImg& each) {
            events.push_back(fmt::format("image {} {}", each.tag, each.image->width()));
        });
    }

    void answerWith(std::string body) {
        // The server reads the answer on its own threads.
        const std::lock_guard lock(mutex_);
        answer_ = std::move(body);
    }

    /// Waits for the replies, and gives what the server has got so far.
    std::vector<httplib::Request> exchange() {
        test::finishErrands();
        const std::lock_guard lock(mutex_);
        return received_;
    }

private:
    void note(const char* kind, const httpRspMsg& each) {
        events.push_back(kind + each.tag);
        // Keeps the latest reply or error only, so tests look at it after a single call.
        reply = each;
    }

    std::mutex mutex_;
    std::vector<httplib::Request> received_;
    std::string answer_ = R"({"flag":200,"data":{"result":1}})";

protected:
    // Must stand above the future that is taken from it.
    std::promise<void> hold;
    std::shared_future<void> held = hold.get_future();
    std::vector<std::string> events;
    httpRspMsg reply;
    test::TempDirectory folder;
    // Declared last and so destroyed first, while the members that its handler uses still exist.
    test::WebServer server;
};

TEST_F(HttpApi, PostsASignedForm) {
    callApi("Login.guest", json::object({{"x", 5}}));
    const auto request = exchange().at(0);
    EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded");
    // Decoded, this begins with api={"cid":10, and so shows that the JSON itself is
    // percent-encoded.
    EXPECT_THAT(request.body, testing::StartsWith("api=%7B%22cid%22%3A10%2C"));
    // Joins cid 10, ctype 1, gameid 4, mid 0, the empty mtkey, Login.guest, x 5, pid 20, sid 100
    // and version 1.0. The fixed digest also guards the helper, which would otherwise be compared
    // with nothing but itself.
    EXPECT_EQ(signatureOf("10140Login.guest5201001.0"), "6c9c1c8b9911c7e79178f8bd0fbfd0d6");
    EXPECT_EQ(request.get_param_value("api"),
              R"({"cid":10,"ctype":1,"gameid":4,"mid":0,"mtkey":"","param":{"method":"Login.guest","x":5},)"
              R"("pid":20,"sid":100,"sig":"6c9c1c8b9911c7e79178f8bd0fbfd0d6","versions":"1.0"})"
              "\n");
    EXPECT_TRUE(reply.is("Login.guest"));
    EXPECT_EQ(reply.result(), 1);
}

TEST(ApiRequest, ValuesAreSignedByTheKindTheyWereStoredWith) {
    // Signed integers and doubles count as 64-bit whole numbers: 1.9 is cut to 1, and 1e30 stops
    // at the highest value. Unsigned numbers, booleans and nested objects add nothing to the text.
    const std::pair<Json::Value, const char*> cases[] = {
        {-5, "-5"},
        {1.9, "1"},
        {-1.9, "-1"},
        {5e9, "5000000000"},
        {1e30, "9223372036854775807"},
        {5u, ""},
        {true, ""},
        {json::object({{"deep", 1}}), ""},
    };
    for (const auto& [value, text] : cases) {
        // Capitals sort before small letters, so the value of B comes ahead of that of a.
        Json::Value request = json::object({{"param", json::object({{"a", value}, {"B", "first"}})}});
        httpReq::encryptData(request);
        EXPECT_EQ(request["sig"].asString(), signatureOf(std::string("first") + text)) << text;
    }
}

TEST(ApiRequest, IsEncodedAsAForm) {
    // A space becomes a plus sign, so a real plus must be escaped. The Chinese character is
    // escaped as its three UTF-8 bytes.
    EXPECT_EQ(UrlEncode("aZ9-._~ +&牛\n"), "aZ9-._~+%2B%26%E7%89%9B%0A");
}

TEST_F(HttpApi, TheModulePicksTheEndpoint) {
    for (const int module : {0, 3, 2, 1, 4}) {
        callApi("A.b", {}, static_cast<phpModule>(module));
        // Waiting after each call keeps the requests in the order of the calls.
        exchange();
    }
    std::string paths;
    for (const auto& request : exchange()) paths += request.path;
    EXPECT_EQ(paths, "/exchange/pay/user");
    // Five calls give three requests and three events, so two of these modules send nothing and
    // report nothing.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(HttpApi, AMethodThatIsHeldBackHoldsUpNeitherOthersNorTheUpload) {
    callApi(kHeldMethod, {}, PHP_PAYCENTER);
    httpReq::getInstance()->upLoadImg("up", json::object({{"method", "Icon.upload"}}),
                                      std::make_shared<Image>(4, 4, Color::White));
    callApi("Clientbase.checkVersions");
    callApi("Clientbase.getGameInfo");
    // Gives up after 10 s, well before the server would release the held answer by itself after
    // 30. exchange() is no use here, as it would wait for that answer too.
    test::takeResultsUntil([this] { return events.size() == 3; }, std::chrono::seconds(10));
    EXPECT_THAT(events, testing::UnorderedElementsAre("ok up", "ok Clientbase.checkVersions",
                                                      "ok Clientbase.getGameInfo"));
    hold.set_value();
    exchange();
    EXPECT_THAT(events, ElementsAre(testing::_, testing::_, testing::_, "ok Shoplist.get"));
}

TEST_F(HttpApi, TheAnswersKeptBackAreThoseToTheNamedMethodAlone) {
    http::keepAnswersTo("Register.userName");
    callApi("Register.userName");
    // The forms that these two post hold the name too.
    callApi("Register.userNameBinding");
    callApi("Feedback.send", json::object({{"text", "Register.userName"}}));
    // All three reached the server: it is the answer that is kept back, not the request.
    EXPECT_EQ(exchange().size(), 3u);
    EXPECT_THAT(events, testing::UnorderedElementsAre("ok Register.userNameBinding", "ok Feedback.send"));

    http::letGoOfKeptAnswers();
    callApi("Register.userName");
    exchange();
    // Letting go delivers the kept answer, and the later call adds the second one.
    EXPECT_THAT(events, ElementsAre(testing::_, testing::_, "ok Register.userName", "ok Register.userName"));
}

TEST_F(HttpApi, LettingGoOfTheAnswersToOneMethodKeepsThoseToTheOthers) {
    http::keepAnswersTo("Register.userName");
    http::keepAnswersTo("Register.resetPassword");
    callApi("Register.userName");
    callApi("Register.resetPassword");
    EXPECT_EQ(exchange().size(), 2u);
    EXPECT_THAT(events, testing::IsEmpty());

    // Delivers the kept answer to this method and lets its later ones through, while
    // Register.resetPassword stays held.
    http::letGoOfKeptAnswers("Register.userName");
    callApi("Register.userName");
    exchange();
    EXPECT_THAT(events, ElementsAre("ok Register.userName", "ok Register.userName"));
    callApi("Register.resetPassword");
    exchange();
    // Still two, as the second answer to Register.resetPassword is kept like the first.
    EXPECT_THAT(events, testing::SizeIs(2));

    // Without a name it lets go of everything, so both kept answers arrive.
    http::letGoOfKeptAnswers();
    exchange();
    EXPECT_THAT(events, ElementsAre(testing::_, testing::_, "ok Register.resetPassword",
                                    "ok Register.resetPassword"));
}

TEST_F(HttpApi, RepliesAreSortedByTheirFlag) {
    // Only the number 200 in an object counts as success; the string "200", an array and text that
    // is no JSON are all refused. Flag 106 also shows a message, which comes before the refusal.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"flag":200})", {"ok A.b"}},
        {R"({"flag":106,"data":{}})", {"很遗憾，您的账号被封，请联系客服", "refused A.b"}},
        {R"({"flag":109})", {"refused A.b"}},
        {R"({"flag":"200"})", {"refused A.b"}},
        {"[200]", {"refused A.b"}},
        {"<html>", {"refused A.b"}},
    };
    for (const auto& [body, expected] : cases) {
        answerWith(body);
        callApi("A.b");
        exchange();
        // Takes the events and leaves the list empty for the next case.
        EXPECT_EQ(std::exchange(events, {}), expected) << body;
        // Holds for flag 106 as well, whose body does have a data object.
        EXPECT_TRUE(reply.data.isNull()) << body;
    }
    // A failed HTTP status is reported as an error with its code, not as a refusal.
    config().userApiUrl = server.url("/absent");
    callApi("A.b");
    exchange();
    EXPECT_THAT(events, ElementsAre("error A.b"));
    EXPECT_EQ(reply.code, 404);
}

/// A screen that notes the numbers of the answers that it takes.
struct Screen : Observer {
    // The callback holds this screen's address, so a Screen has to stay where it was made.
    Screen() {
        observe(kHttpReply, [this](const httpRspMsg& each) {
            // Every screen hears every reply; take() picks out those whose numbers it waits for.
            if (replies.take(each)) heard.push_back(each.number);
        });
    }
    Awaited replies;
    std::vector<uint64_t> heard;
};

TEST_F(HttpApi, AnAnswerReachesOnlyTheScreensThatWaitForItAndIsOrphanedWhenNoAskerTakesIt) {
    std::vector<uint64_t> orphans;
    observe(kOrphanedReply, [&](const httpRspMsg& each) { orphans.push_back(each.number); });
    Screen first, again;
    const uint64_t own = first.replies.callApi("A.b");
    exchange();
    // The asker took its answer, so the other screen notes nothing and nothing is orphaned.
    EXPECT_THAT(first.heard, ElementsAre(own));
    EXPECT_THAT(again.heard, testing::IsEmpty());
    EXPECT_THAT(orphans, testing::IsEmpty());

    // Asked for by a screen that has stopped listening, and heard by one on whose behalf it was asked.
    const uint64_t left = first.replies.callApi("A.b");
    // Waiting on another's behalf lets this screen take the answer, but does not make it the
    // asker. The answer is therefore both heard here and reported as orphaned.
    again.replies.expect(left, Awaited::Asker::Another);
    first.stopObservingAll();
    exchange();
    EXPECT_THAT(first.heard, ElementsAre(own));
    EXPECT_THAT(again.heard, ElementsAre(left));
    EXPECT_THAT(orphans, ElementsAre(left));

    // A refusal is nobody's business.
    answerWith(R"({"flag":109})");
    callApi("A.b");
    exchange();
    EXPECT_THAT(orphans, ElementsAre(left));
    EXPECT_NE(own, left);
}

TEST_F(HttpApi, OnlyAGoodPictureIsBroadcast) {
    Image(3, 2).savePng(folder / "a.png");
    // A PNG's signature and header take 33 bytes, so 40 bytes look like a picture at the start but
    // hold no complete image data.
    answerWith(readFile(folder / "a.png")->substr(0, 40));
    // Three ways to fail: a damaged picture, a missing one and an empty address.
    for (const auto& url : {server.url("/picture"), server.url("/absent"), std::string()})
        httpReq::getInstance()->loadImg(url, "bad");
    // All the bad loads must be over before the answer changes, or one of them could receive the
    // good picture.
    exchange();

    answerWith(*readFile(folder / "a.png"));
    httpReq::getInstance()->loadImg("file://" + (folder / "a.png").string(), "local");
    httpReq::getInstance()->loadImg(server.url("/picture"), "good");
    exchange();
    // Only the one fetched over HTTP is announced, with its width of 3. The file address yields no
    // event, though the file is good.
    EXPECT_THAT(events, ElementsAre("image good 3"));
}

TEST_F(HttpApi, UploadsThePictureAsAMultipartForm) {
    const auto picture = std::make_shared<Image>(16, 8, Color::White);
    const auto upload = [](const ImagePtr& image) {
        httpReq::getInstance()->upLoadImg("up", json::object({{"method", "a b"}}), image);
    };
    // Without a picture nothing is sent.
    upload(nullptr);
    upload(picture);
    // The upload writes its JPEG to this folder, so the third call has nowhere to put it and sends
    // nothing. The second must already have what it needs.
    std::filesystem::remove_all(folder.path());
    upload(picture);

    const auto request = exchange().at(0);
    EXPECT_THAT(events, ElementsAre("ok up"));
    EXPECT_EQ(request.get_header_value("Content-Type"),
              "multipart/form-data; boundary=\"----14737809831466499882746641449\"");
    EXPECT_THAT(request.get_file_value("api").content,
                testing::EndsWith(signatureOf("10140a b201001.0") + "\",\"versions\":\"1.0\"}\n"));
    const auto icon = request.get_file_value("icon");
    EXPECT_EQ(icon.filename, "icon.jpg");
    EXPECT_EQ(icon.content_type, "application/octet-stream");
    // These two bytes mark the end of a JPEG, so the file arrived to its last byte.
    EXPECT_THAT(icon.content, testing::EndsWith("\xFF\xD9"));
    EXPECT_TRUE(Image::decode(icon.content));
}

TEST_F(HttpApi, TheFormIsWrittenByteForByte) {
    // A plain socket shows the exact bytes, including header spacing that a web server would parse
    // away.
    LoopbackServer raw;
    raw.listen();
    config().userApiUrl = fmt::format("http://{}:{}/api.php", LoopbackServer::kHost, raw.port());
    httpReq::getInstance()->upLoadImg("up", json::object({{"method", "a b"}}),
                                      std::make_shared<Image>(4, 4, Color::White));
    ASSERT_TRUE(raw.accept());
    const std::string boundary = "----14737809831466499882746641449";
    std::string received;
    // The body is complete at the closing boundary. An empty read ends the loop too, so a broken
    // upload fails the comparison below instead of looping forever.
    while (!received.ends_with(boundary + "--\r\n")) {
        const std::string more = raw.receive();
        if (more.empty()) break;
        received += more;
    }
    // Must be sent before exchange(), which waits for this reply. The body is 12 bytes long, as
    // its header says.
    raw.send("HTTP/1.1 200 OK\r\nContent-Length: 12\r\nConnection: close\r\n\r\n{\"flag\":200}");
    exchange();

    // Within the body each boundary has two more dashes in front, and the last one has two behind
    // it as well. The picture is compared with the file that the upload left in the folder.
    const std::string expected =
        "--" + boundary + "\r\n" + "Content-Disposition: form-data; name=\"api\"\r\n\r\n" +
        R"({"cid":10,"ctype":1,"gameid":4,"mid":0,"mtkey":"","param":{"method":"a b"},)" +
        R"("pid":20,"sid":100,"sig":")" + signatureOf("10140a b201001.0") + R"(","versions":"1.0"})" +
        "\n\r\n" + "--" + boundary + "\r\n" +
        R"(Content-Disposition: form-data; name="icon"; filename="icon.jpg")" + "\r\n" +
        "Content-Type: application/octet-stream\r\n\r\n" + *readFile(folder / "123.jpg") + "\r\n--" +
        boundary + "--\r\n";
    // The first blank line ends the headers, and its four bytes are skipped.
    const size_t bodyStart = received.find("\r\n\r\n") + 4;
    EXPECT_EQ(received.substr(bodyStart), expected);
    const std::string head = received.substr(0, bodyStart);
    EXPECT_THAT(head, testing::StartsWith("POST /api.php HTTP/1.1\r\n"));
    EXPECT_THAT(head, testing::HasSubstr(fmt::format("\r\nContent-Length:{}\r\n", expected.size())));
    EXPECT_THAT(
        head, testing::HasSubstr("\r\nContent-Type:multipart/form-data; boundary=\"" + boundary + "\"\r\n"));
    EXPECT_THAT(events, ElementsAre("ok up"));
}

TEST_F(HttpApi, AQQAnswerSignsInOnlyWhenItNamesAPlayerAndNoNewerSignInWasAskedFor) {
    const auto show = [this](const std::string& text) { events.push_back(text); };
    qqLoginHooks() = {show, [show] { show("idle"); }, show};
    // None of these names a player: there is no text, no object, no openid, or an openid that is a
    // number.
    for (const char* bad : {"", "[]", R"({"nickname":"a"})", R"({"openid":7})"}) {
        // Set to QQ first so that the reset to none can be seen.
        globals().saveLoginType(kLoginQQ);
        askQQSignIn("");
        onQQAnswer(bad);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("idle", "登录失败")) << bad;
        EXPECT_EQ(globals().getLastLoginType(), kLoginNone);
        EXPECT_EQ(globals().getAndroidQQInfo(), "");
    }

    const std::string answer =
        R"({"openid":"A1","nickname":"牛+&仔","figureurl_qq_1":"http://q/1","gender":"男"})";
    askQQSignIn("");
    onQQAnswer(answer);
    EXPECT_THAT(
        exchange().at(0).get_param_value("api"),
        testing::HasSubstr(R"({"device_name":"","device_no":"","method":"Login.account","mnick":"牛仔",)"
                           R"("mobileOperator":0,"net_type":0,"os_version":"","sex":1,"sitemid":"A1",)"
                           R"("siteurl":"http://q/1"})"));
    EXPECT_THAT(events, ElementsAre("登录游戏中...", "ok Login.account"));
    EXPECT_EQ(globals().getAndroidQQInfo(), answer);

    // Overtaken by a guest's sign-in, an answer does nothing at all, good or bad.
    events.clear();
    askQQSignIn("");
    // Asking for the guest's sign-in makes the QQ request outdated before its answer arrives.
    callApi(kGuestSignIn);
    globals().saveLoginType(kLoginGuest);
    const size_t sent = exchange().size();
    onQQAnswer(answer);
    onQQAnswer("");
    EXPECT_EQ(exchange().size(), sent);
    EXPECT_THAT(events, ElementsAre("ok Login.guest"));
    // The bad answer would have reset this to none had it still counted.
    EXPECT_EQ(globals().getLastLoginType(), kLoginGuest);
}

}  // namespace
}  // namespace niu
