/*
 * Starts one Java VM for the whole suite and calls Java methods by name and signature through the
 * host layer. A call yields an optional value, and std::nullopt stands for a call that failed.
 * Calls from Java back into C++ wait in the main-thread queue until the test drains it.
 */
#include "host/jni/jni_host.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/main_thread.h"

/// Makes this program the library "niuniu" in the eyes of Java.
extern "C" JNIEXPORT jint JNI_OnLoad_niuniu(JavaVM* vm, void* reserved) {
    JNI_OnLoad(vm, reserved);
    // A library linked into the program itself has to report at least JNI 1.8, so this version is
    // returned whatever JNI_OnLoad gives.
    return JNI_VERSION_1_8;
}

namespace host {
namespace {

using namespace std::string_literals;

constexpr const char* kGivesText = "()Ljava/lang/String;";

class Jni : public testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string classPath = "-Djava.class.path=" NIUNIU_CLASS_PATH;
        std::string checks = "-Xcheck:jni";
        // The options hold bare pointers into the two strings, which therefore have to live until
        // the VM is created.
        JavaVMOption options[] = {{classPath.data(), nullptr}, {checks.data(), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        JavaVM* vm = nullptr;
        void* env = nullptr;
        JNI_CreateJavaVM(&vm, &env, &arguments);
        if (vm) JniHost(vm).call("load", "()V", {});
    }
};

TEST_F(Jni, ChineseAndEmojiCrossBothWays) {
    EXPECT_EQ(call("getDeviceName", kGivesText), Value("aé斗牛😀\uFFFD"s));
    EXPECT_EQ(call("isInstallApp", "(Ljava/lang/String;)Z", {"aé斗牛😀"s}), Value(true));
    // Neither an empty string nor bytes that are not UTF-8 may fail the call: Java still answers,
    // with false.
    for (const auto& other : {""s, "\xFF\xF0"s})
        EXPECT_EQ(call("isInstallApp", "(Ljava/lang/String;)Z", {other}), Value(false));
    EXPECT_EQ(call("argumentWasReleased", "()Z"), Value(true));
}

TEST_F(Jni, FailedCallsLeaveJavaUsable) {
    EXPECT_EQ(call("getPid", "()I"), std::nullopt);
    EXPECT_EQ(call("getUUID", kGivesText), std::nullopt);
    // An int where the signature wants a String gives no value.
    EXPECT_EQ(call("isInstallApp", "(Ljava/lang/String;)Z", {7}), std::nullopt);
    EXPECT_EQ(call("getIMSI", kGivesText), Value(""s));
    // The successful calls come last, to show that the failures before them block nothing.
    EXPECT_EQ(call("getCid", "()I"), Value(10));
}

TEST_F(Jni, CallbacksArriveInALaterFrame) {
    std::vector<std::string> heard;
    callbacks() = {
        [&] { heard.push_back("update"); },
        [&](const std::string& bytes) { heard.push_back(bytes); },
        [&](int result) { heard.push_back(std::to_string(result)); },
        [&](int result, const std::string& name, int source) {
            heard.push_back(fmt::format("{} {} {}", result, name, source));
        },
        [&](const std::string& answer) { heard.push_back("qq" + answer); },
    };
    EXPECT_TRUE(call("payBymode", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IF)V",
                     {"a"s, "b"s, "金币💰"s, 16, 2.5f}));
    // Java has returned by now, yet no callback has run before the queue is drained.
    EXPECT_TRUE(heard.empty());
    engine::drainMainThreadQueue();
    // The arguments come back changed: "a", "b" and the third string joined, 16 by itself, and 2.5
    // as 250. The s suffix keeps the zero byte inside the second entry.
    EXPECT_THAT(heard, testing::ElementsAre("update", "a\0\xFF"s, "16", "1 ab金币💰 250", "qq"));
}

}  // namespace
}  // namespace host
