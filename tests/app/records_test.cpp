/*
 * Checks the records that outlive a screen: the scrambled login data, the shop version, the
 * loudspeaker history and the page addresses built from the player and the build. The tests work
 * on the global `config()`, `globals()`, `me()` and `settings()`, so each sets the values it
 * depends on.
 */
#include "app/config.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/storage/settings.h"
#include "tests/support/fake_host.h"

namespace niu {
namespace {

TEST(PublicData, ScramblesWithARunningKey) {
    config().loginScrambler = {0, 3, 5};
    // 'a' ^ 0x12 = 115; the key becomes (0x1234 + 115) * 3 + 5 = 0x37FA; 0xE7 ^ 0x37 = 208.
    EXPECT_EQ(publicData::Encrypt("a\xE7", 0x1234), "ELIA");
    // The odd letter at the end has no partner and is dropped.
    EXPECT_EQ(publicData::Decrypt("ELIAB", 0x1234), "a\xE7");
}

TEST(PublicData, LoginsAreStoredScrambledAndPlainQQAnswersStillRead) {
    const std::string answer = R"({"openid":"A1"})";
    globals().saveLoginAccount("牛仔");
    globals().saveLoginPwd("pass word");
    globals().saveAndroidQQInfo(answer);
    // A byte divided by 26 is at most 9, so the first letter of a pair never goes past J.
    for (const char* key : {"account", "pwd", "androidqqinfo"})
        EXPECT_THAT(settings().getString(key), testing::MatchesRegex("([A-J][A-Z])+"));

    // A fresh object has none of the values saved above in memory, so they must come from the
    // settings.
    publicData nextLaunch;
    EXPECT_EQ(nextLaunch.getLastLoginAccount(), "牛仔");
    EXPECT_EQ(nextLaunch.getLastLoginPwd(), "pass word");
    EXPECT_EQ(nextLaunch.getAndroidQQInfo(), answer);
    // An answer stored as plain JSON must come back unchanged, not unscrambled into garbage.
    settings().set("androidqqinfo", answer);
    EXPECT_EQ(nextLaunch.getAndroidQQInfo(), answer);
}

TEST(PublicData, OnlyANewerBuildResetsTheShopVersion) {
    // The rows build on each other. Build 4 keeps the 9, and so does the 5 after it, which shows
    // that the older build did not replace the remembered 5.
    for (const auto& [build, shopVersion] : {std::pair{0, 0}, {5, 0}, {5, 9}, {4, 9}, {5, 9}, {6, 0}}) {
        test::FakeHost::install({{"getVersionCode()I", build}});
        settings().set("vershop", 9);
        globals().onUpgrade();
        EXPECT_EQ(settings().getInt("vershop"), shopVersion) << build;
    }
}

TEST(PublicData, KeepsTheLastTenLoudspeakerLines) {
    for (int line = 1; line <= 11; ++line) globals().saveSpeakerStr(std::to_string(line), 1);
    EXPECT_EQ(globals().speakerHistory.front().text, "2");
    EXPECT_EQ(globals().speakerHistory.back().text, "11");
}

TEST(Myinfo, PageAddressesIdentifyThePlayerAndTheBuild) {
    test::FakeHost::install(
        {{"getCid()I", 10}, {"getPid()I", 20}, {"getGameVersion()Ljava/lang/String;", std::string("1.0")}});
    config().webPageHost = "http://w/";
    // The `%20` here and the `%s` below must come through literally, so neither address may be
    // used as a format string.
    config().payPageHost = "http://p/%20";
    me().uid = 7;
    me().sid = kLoginGuest;
    // More than 32 bits hold, so a narrowed amount would show in the address.
    me().coins = 5'000'000'000;
    me().activityCenter = "http://a/?x=%s";
    const std::string query = "gameid=4&mid=7&sid=100&cid=10&pid=20&ctype=1&versions=1.0";
    EXPECT_EQ(me().getPrivacyPolicy(), "http://w/privacy.php?" + query);
    // The address already has a `?`, so the query is joined with `&`.
    EXPECT_EQ(me().getActivityURL(), "http://a/?x=%s&" + query);
    EXPECT_EQ(me().getOtherPayURL(3, 9),
              "http://p/%20?m=pay&p=index&mid=7&ctype=1&cid=10&pid=20&sid=100&gameid=4&gid=3&act=jump_alipay"
              "&source=9&versions=1.0&money=5000000000");
}

}  // namespace
}  // namespace niu
