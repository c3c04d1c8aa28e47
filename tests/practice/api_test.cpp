/*
 * Checks the HTTP side of the server: signatures and keys, malformed input, uploads, the paid and
 * free coin offers, static pages, and the control verbs. Requests mostly go through the fixture's
 * call, which signs them; tests of the signature or of broken input build the bytes themselves.
 * Balances are set or read through server->control, so a test can compare what a method reports
 * with what it did to the account.
 */
#include "engine/storage/assets.h"
#include "engine/storage/files.h"
#include "tests/practice/fixture.h"

namespace practice::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using PracticeApi = PracticeTest;

TEST_F(PracticeApi, SignatureCoversOneLevelOfNumbersAndTexts) {
    // Posts one fixed body and varies the signature alone, so the flag depends on which text the
    // server itself derives from that body.
    const auto flagFor = [&](const char* signedText) {
        const std::string sig = engine::md5Hex(niu::config().apiSignString + engine::md5Hex(signedText));
        return postApi(
            R"({"cid":10,"ctype":1,"gameid":4,"mid":0,"mtkey":"","param":{"a":-1.9,"b":true,"c":{"d":7},)"
            R"("method":"Login.guest","uuid":"牛 +","x":5},"pid":20,"sid":100,"versions":"1.0","sig":")" +
            sig + "\"}\n")["flag"];
    };
    // The signed text joins the values in key order: 10, 1, 4, 0, an empty key, then the
    // parameters, then 20, 100 and 1.0. Within param, -1.9 is cut to -1, while true and the nested
    // object are left out. The second text has 6 where the body has x as 5, and is refused.
    EXPECT_EQ(flagFor("10140-1Login.guest牛 +5201001.0"), 200);
    EXPECT_EQ(flagFor("10140-1Login.guest牛 +6201001.0"), 100);
}

TEST_F(PracticeApi, MethodsNeedTheCallersOwnLatestKey) {
    const Guest earlier = signInGuest("a");
    // A new sign-in on the same device keeps the account but replaces its key, which makes the
    // earlier key worthless.
    const Guest guest = signInGuest("a");
    const Guest other = signInGuest("b");
    EXPECT_EQ(earlier.uid, guest.uid);
    for (const std::string& key : {std::string(), earlier.key, other.key})
        EXPECT_EQ(call({guest.uid, key, {}}, "Exchange.money2vip")["flag"], 100);
    EXPECT_EQ(call({}, "Exchange.money2vip")["flag"], 100);
    // The untouched balance shows that none of the refused purchases was carried out before its
    // key was checked.
    EXPECT_EQ(coins(guest), 200'000);
    EXPECT_EQ(call(guest, "Clientbase.checkVersions")["flag"], 200);
    // The method exists, but not under this path, and that gets the same flag as an unknown name.
    EXPECT_EQ(call(guest, "Clientbase.checkVersions", {}, "/paycenter/api.php")["flag"], 103);
    EXPECT_EQ(call(guest, "No.such")["flag"], 103);
}

TEST_F(PracticeApi, GarbageIsRefusedAndTheServerGoesOn) {
    // The run of 2000 brackets tests nesting depth: the parser must give up with an error rather
    // than exhaust the stack.
    for (const std::string& text : Words{"", "{", "[1]", R"({"param":7,"sig":[]})", std::string(2000, '[')})
        EXPECT_THAT(postApi(text)["flag"].asInt(), ::testing::AnyOf(100, 101)) << text;
    for (const std::string& request :
         Words{"\xff\xfe\r\n\r\n", "GET /" + std::string(8000, 'a') + " HTTP/1.1\r\n\r\n"})
        EXPECT_THAT(http(request), StartsWith("HTTP/1.1 4"));
    EXPECT_EQ(signInGuest().reply["result"], 1);
}

TEST_F(PracticeApi, UploadReachesItsHandler) {
    server->withWorld([](World& world) {
        // A handler made for this test sends the received bytes back as hex, so the comparison
        // covers the whole path from the multipart body to the handler's arguments.
        world.api.add("Test.upload", [](const ApiCall& upload) {
            return result(upload.account.uid, {{"bytes", engine::hexEncoded(upload.upload)}});
        });
    });
    const Guest guest = signInGuest();
    // Each delimiter in the body is two dashes followed by the boundary from the header, so
    // "----147" appears here as "------147".
    const std::string body = fmt::format(
        "------147\r\nContent-Disposition: form-data; name=\"api\"\r\n\r\n{}\r\n"
        "------147\r\nContent-Disposition: form-data; name=\"icon\"; filename=\"icon.jpg\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n{}\r\n------147--\r\n",
        signedRequest(guest, "Test.upload"), std::string("\xff\0\xd8", 3));
    EXPECT_EQ(post("/api.php", "multipart/form-data; boundary=\"----147\"", body)["data"],
              result(guest.uid, {{"bytes", "ff00d8"}}));
}

TEST_F(PracticeApi, ReliefComesThreeTimesADayAndOnlyToThePoor) {
    const Guest guest = signInGuest();
    // Resets the purse before each claim, so an earlier payment cannot make the player too rich
    // for the next one.
    const auto relief = [&](int64_t purse) {
        set(guest, "coins", purse);
        return call(guest, "Clientbase.getBankruptReward")["data"]["result"];
    };
    EXPECT_EQ(relief(3000), -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(relief(10), 1);
    // The purse was set back to 10 before the last claim, so one claim pays 6000.
    EXPECT_EQ(coins(guest), 6010);
    EXPECT_EQ(relief(10), -2);
    server->step(Clock::kSecondsPerDay);
    EXPECT_EQ(relief(10), 1);
    set(guest, "safeCoins", 2990);
    // Coins in the bank count too: 2990 there and 10 in the purse make 3000, which is already too
    // much.
    EXPECT_EQ(relief(10), -1);
}

TEST_F(PracticeApi, VipIsPaidForAddsUpAndRunsOut) {
    const Guest guest = signInGuest();
    EXPECT_EQ(call(guest, "Exchange.money2vip")["data"], result(1, {{"money", 100'000}, {"viptime", 7}}));
    EXPECT_EQ(call(guest, "Exchange.money2vip")["data"], result(1, {{"money", 0}, {"viptime", 14}}));
    EXPECT_EQ(call(guest, "Exchange.money2vip")["data"], result(-1));
    restart();
    // The restart begins again at the same start time, so the 14 days bought before it are counted
    // from there. The card holds until one second before the end and is gone at exactly 14 days.
    server->step(14 * Clock::kSecondsPerDay - 1);
    EXPECT_EQ(signInGuest().reply["vipexptime"], 1);
    server->step(1);
    EXPECT_EQ(signInGuest().reply["vip"], 0);
}

TEST_F(PracticeApi, APromotionPaysOnceAfterItsDownload) {
    const Guest guest = signInGuest();
    const auto act = [&](const char* method, int game) {
        return call(guest, method, json::object({{"other_gameid", game}}))["data"]["result"];
    };
    EXPECT_EQ(act("Clientbase.setDownloadStatus", 99), 0);
    EXPECT_EQ(act("Clientbase.rewardPromotion", 2), -1);
    // Reporting the download again succeeds both times but does not reopen the reward, so the
    // second claim gets -2 and 5000 is paid once.
    for (const int expected : {1, -2}) {
        EXPECT_EQ(act("Clientbase.setDownloadStatus", 2), 1);
        EXPECT_EQ(act("Clientbase.rewardPromotion", 2), expected);
    }
    EXPECT_EQ(coins(guest), 205'000);
    EXPECT_EQ(call(guest, "Clientbase.getPromotionStatus")["data"]["games"][1]["status"], 3);
}

TEST_F(PracticeApi, ServesPagesAndOnlyItsOwnPictures) {
    engine::setAssetDirectory(directory.path());
    // Both files exist, so the 404 for other.png comes from its name and not from its absence. The
    // encoded path would lead to the same existing file if its slashes were decoded and followed.
    for (const char* name : {"practice_a.png", "other.png"}) engine::writeFile(directory / name, "pixels");
    const auto get = [&](const char* path) { return http(fmt::format("GET {} HTTP/1.1\r\n\r\n", path)); };
    EXPECT_THAT(get("/pictures/practice_a.png"), EndsWith("pixels"));
    for (const char* path :
         {"/pictures/other.png", "/pictures/practice_%2F..%2Fother.png", "/pictures/practice_b.png"})
        EXPECT_THAT(get(path), StartsWith("HTTP/1.1 404")) << path;
    EXPECT_THAT(get("/pages/privacy.php?gameid=4"), HasSubstr("隐私政策"));
}

TEST_F(PracticeApi, VerbsCheckTheirWordsAndTakeEffect) {
    const std::string uid = std::to_string(signInGuest().uid);
    // Covers missing words, an unknown verb, bad numbers, and a field name carrying SQL, which has
    // to be refused as a name and never reach a statement.
    for (const Words& words : std::vector<Words>{{},
                                                 {"nope"},
                                                 {"coins"},
                                                 {"coins", uid, "x"},
                                                 {"coins", uid, "-1"},
                                                 {"coins", "5"},
                                                 {"set", uid, "uid = 1 --", "1"},
                                                 {"switch", "x", "1"}})
        EXPECT_FALSE(server->control(words).ok) << ::testing::PrintToString(words);
    EXPECT_TRUE(server->control({"switch", "othergame", "0"}).ok);
    EXPECT_TRUE(server->control({"api-down"}).ok);
    EXPECT_FALSE(RawSocket(httpPort()).open());
    EXPECT_TRUE(server->control({"api-up"}).ok);
    // The switch was thrown before the API went down and came back, so this also shows that the
    // setting outlasts that.
    EXPECT_EQ(signInGuest().reply["othergame"], 0);
}

TEST_F(PracticeApi, AnUnreadableLedgerIsAStartUpFault) {
    engine::writeFile(directory / "ledger.sqlite", std::string(4096, 'x'));
    // Uses the temporary directory itself, while the fixture's server keeps its data in a
    // subfolder, so the two do not share a ledger. The constructor still returns, and the problem
    // is reported through fault().
    const Server broken({directory.path(), 1, niu::config()});
    EXPECT_THAT(broken.fault().value_or(""), HasSubstr("ledger.sqlite"));
}

}  // namespace
}  // namespace practice::testing
