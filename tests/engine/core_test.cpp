/*
 * Checks the value-level helpers of the engine's core at the edges of their input, and then the
 * two ways in which code calls other code there: broadcasts, which run observers inside post(),
 * and the main-thread queue, which runs calls when it is drained. The broadcast tests share one
 * constant, kNumber, and tell order and omissions from what the observers append to a local log.
 */
#include "engine/core/broadcast.h"
#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "tests/support/errands.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Json, BadTextsDoNotParse) {
    // The brackets are balanced, so only the depth of 5000 can be the reason for refusing it.
    const std::string deep = R"({"a":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    for (const auto& text : {""s, "{"s, "[1]"s, "7"s, "<html>"s, deep}) EXPECT_FALSE(json::parseObject(text));
    EXPECT_FALSE(json::parseArray("{}"));
    EXPECT_TRUE(json::parseArray("[]"));
}

TEST(Json, WrongTypesReadAsMissingAndNumbersSaturate) {
    const auto root = *json::parseObject(
        R"({"text":"5","flag":true,"huge":1e30,"low":-1e30,"real":-1.9,"exact":-9007199254740993,)"
        R"("unsigned":18446744073709551615})");
    EXPECT_EQ(json::getInt(root, "text", 7), 7);
    EXPECT_EQ(json::getInt(root, "flag", 7), 7);
    // The value looked into is a string, and a member sought inside it must give the default too.
    EXPECT_EQ(json::getInt(root["text"], "inner", 7), 7);
    EXPECT_EQ(json::getString(root, "real", "none"), "none");
    EXPECT_TRUE(json::getArray(root, "text").isArray());
    EXPECT_EQ(json::getInt(root, "real"), -1);
    EXPECT_EQ(json::getInt(root, "huge"), INT32_MAX);
    EXPECT_EQ(json::getInt64(root, "huge"), INT64_MAX);
    EXPECT_EQ(json::getInt64(root, "low"), INT64_MIN);
    // This is -(2^53 + 1), which a double cannot hold, so the value must not pass through one on
    // its way.
    EXPECT_EQ(json::getInt64(root, "exact"), -9007199254740993);
    EXPECT_EQ(json::getInt64(root, "unsigned"), INT64_MAX);
    EXPECT_EQ(json::getInt(root, "unsigned"), INT32_MAX);
}

TEST(Json, WritesCompactSortedRawText) {
    EXPECT_EQ(json::write(json::object({{"b", "牛"}, {"a", 5e9}})), "{\"a\":5000000000.0,\"b\":\"牛\"}\n");
}

TEST(Strings, BadBytesAreReplacedAndLimitsCountCharacters) {
    // These three characters take 1 + 3 + 4 = 8 bytes.
    EXPECT_EQ(validUtf8("a牛😀b", 3), "a牛😀");
    // Cut short, overlong, a surrogate, beyond the last character, a zero byte.
    for (const auto& bad : {"\xE7\x89"s, "\xC0\xAF"s, "\xED\xA0\x80"s, "\xF4\x90\x80\x80"s, "\0"s})
        EXPECT_EQ(characters(bad), std::vector<std::string_view>(bad.size(), "\uFFFD"));
}

TEST(Strings, AFormatThatDoesNotFitComesBackAsItIs) {
    // The %n arrives as an argument and is copied as text, and the 64-bit number comes out whole
    // although the format says %d.
    EXPECT_EQ(formatted("%s:%02d:%d", "%n"s, 5, int64_t{1} << 40), "%n:05:1099511627776");
    EXPECT_EQ(formatted("%d %d", 1), "%d %d");
}

TEST(Strings, OnlyHttpAndHttpsAreWebAddresses) {
    for (const char* good : {"http://a", "HTTPS://a/b?c"}) EXPECT_TRUE(isWebAddress(good)) << good;
    for (const auto& bad : {""s, "http://"s, "file:///a"s, "--http://a"s, "http://a\r\nb"s, "http://a\0b"s})
        EXPECT_FALSE(isWebAddress(bad)) << bad;
}

TEST(Numbers, StopAtTheEndsOfTheirRange) {
    EXPECT_EQ(saturatingAdd(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(saturatingAdd(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(saturatingSub(0, INT32_MIN), INT32_MAX);
    EXPECT_EQ(saturatingMul(INT64_MIN, -1), INT64_MAX);
    EXPECT_EQ(saturatingMul(INT64_MAX, -2), INT64_MIN);
    EXPECT_EQ(saturatingCast<int>(NAN), 0);
    EXPECT_EQ(leadingNumber(" -12万3"), -12);
    EXPECT_EQ(leadingNumber("99999999999999999999"), INT64_MAX);
    // A place inside a rectangle too small to hold one.
    for (const int empty : {0, -40}) EXPECT_EQ(randomBelow(empty), 0);
}

struct Listener : Observer {};
constexpr Broadcast<const int> kNumber{"number"};

TEST(Broadcast, NestsInOrderWithOneRegistrationEach) {
    std::vector<int> heard;
    Listener first, second;
    first.observe(kNumber, [&](int number) {
        heard.push_back(number);
        if (number == 1) post(kNumber, 2);
    });
    second.observe(kNumber, [&](int number) { heard.push_back(-number); });
    // A second registration of the same observer changes nothing, so no 0 is heard.
    second.observe(kNumber, [&] { heard.push_back(0); });
    // The first observer hears 1 and posts 2 before it returns; that inner post reaches both,
    // giving 2 and -2, and only then does the second hear the outer 1.
    post(kNumber, 1);
    EXPECT_THAT(heard, ElementsAre(1, 2, -2, -1));
}

TEST(Broadcast, SkipsObserversAddedOrDestroyedDuringThePost) {
    std::string heard;
    auto first = std::make_unique<Listener>(), doomed = std::make_unique<Listener>();
    Listener late;
    first->observe(kNumber, [&] {
        // The callback destroys its own observer and then still uses its captures, so the post has
        // to keep it alive until it returns.
        doomed.reset();
        first.reset();
        late.observe(kNumber, [&] { heard += "late "; });
        heard += "first ";
    });
    doomed->observe(kNumber, [&] { heard += "doomed "; });
    post(kNumber, 1);
    EXPECT_EQ(heard, "first ");
    post(kNumber, 1);
    EXPECT_EQ(heard, "first late ");
}

TEST(MainThread, TakesTheResultsOfErrandsAndLeavesNewCallsForTheNextFrame) {
    int results = 0;
    int followUps = 0;
    for (int i = 0; i < 8; ++i) {
        runDetached([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runOnMainThread([&] {
                ++results;
                runOnMainThread([&] { ++followUps; });
            });
        });
    }
    // All eight results have to be taken by one drain; a second would already run the follow-ups.
    test::finishErrands();
    EXPECT_EQ(results, 8);
    EXPECT_EQ(followUps, 0);
    drainMainThreadQueue();
    EXPECT_EQ(followUps, 8);
}

}  // namespace
}  // namespace engine
