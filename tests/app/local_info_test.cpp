/*
 * Runs the `localInfo` calls against a fake host whose methods are listed by name and signature,
 * and checks both what comes back and what reaches the host. A method that a test leaves out of
 * the list stands for one that the device lacks.
 */
#include "app/local_info.h"

#include "engine/core/wall_clock.h"
#include "tests/support/fake_host.h"

namespace niu {
namespace {

using namespace std::string_literals;
using test::FakeHost;

TEST(LocalInfo, CleansDeviceTextsAndStandsMissingMethods) {
    FakeHost::install(
        {{"getDeviceName()Ljava/lang/String;", "a+b&c"s}, {"getUUID()Ljava/lang/String;", "a+b"s}});
    // The device name loses its `+` and `&`, while the UUID keeps its `+`.
    EXPECT_EQ(localInfo::getDeviceName(), "abc");
    EXPECT_EQ(localInfo::getUUID(), "a+b");
    // The remaining methods are not installed, so each call falls back to an empty text, 0 or
    // false.
    EXPECT_EQ(localInfo::getIMSI(), "");
    EXPECT_EQ(localInfo::getLanguage(), 0);
    EXPECT_FALSE(localInfo::isInstallApp("a.b"));
}

TEST(LocalInfo, OnlyWebAddressesReachTheHost) {
    auto& fake = FakeHost::install({{"openUrlInGame(Ljava/lang/String;)V", {}},
                                    {"openUrlInBrowser(Ljava/lang/String;)V", {}},
                                    {"downloadUpdate(Ljava/lang/String;Z)V", {}}});
    for (const char* url : {"file:///bin/sh", "https://a/"}) {
        localInfo::openURLInGame(url);
        localInfo::openURLInBrowser(url);
        localInfo::downloadUpdate(url, true);
    }
    // Two addresses go through three calls each, and only the three calls with the https address
    // arrive.
    ASSERT_EQ(fake.calls.size(), 3u);
    for (const auto& call : fake.calls) EXPECT_EQ(call.second[0], host::Value("https://a/"s));
}

TEST(LocalInfo, WaitsOrQuitsOnlyWhenTheCallIsMade) {
    std::string effects;
    localInfo::hooks() = {[&](const std::string& text) { effects += text; }, [&] { effects += "quit"; }};
    const auto act = [] {
        localInfo::sendSMS("1069", "text", "coins", 2);
        localInfo::launchApp("a.b");
    };
    // Neither method is installed yet, so neither hook may run: no waiting text for an SMS that is
    // not sent, no quitting for an app that is not launched.
    act();
    EXPECT_EQ(effects, "");
    FakeHost::install({{"sendSMS(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {}},
                       {"launchApp(Ljava/lang/String;)V", {}}});
    act();
    EXPECT_EQ(effects, "支付中...quit");
}

TEST(LocalInfo, TellsTheLocalTime) {
    // In a POSIX time zone the sign is reversed: `CST-8` lies eight hours east of UTC. 3900
    // seconds are 01:05 UTC and so 09:05 here. `tzset` makes the C library take up the new value.
    setenv("TZ", "CST-8", 1);
    tzset();
    engine::setWallClock([] { return 3900; });
    EXPECT_EQ(localInfo::getNowTime(), "9:05");
    EXPECT_EQ(localInfo::getCurTime(), "1970-01-01 09:05:00");
}

}  // namespace
}  // namespace niu
