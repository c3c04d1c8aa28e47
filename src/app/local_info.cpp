/*
 * Passes questions and requests to the host application by method name and JNI signature. Answers
 * arrive as an optional value of varying type and are reduced to a plain one. Some requests go on
 * to call a hook once the host call is known to be made, so launch must set the hooks for these to
 * have any effect.
 */
#include "app/local_info.h"

#include <ctime>

#include "app/prelude.h"
#include "engine/core/immortal.h"
#include "engine/core/wall_clock.h"
#include "host/host.h"

namespace niu::localInfo {
namespace {

constexpr const char* kTakesText = "(Ljava/lang/String;)V";

// A missing answer and one of another type both give T{}, so callers cannot tell a real 0 from no
// answer.
template <class T>
T resultOf(const std::optional<host::Value>& value) {
    const T* result = value ? std::get_if<T>(&*value) : nullptr;
    return result ? *result : T{};
}

int askInt(const char* method) {
    return resultOf<int>(host::call(method, "()I"));
}

std::string askText(const char* method) {
    return resultOf<std::string>(host::call(method, "()Ljava/lang/String;"));
}

// Uses localtime_r, which fills the caller's own struct instead of a buffer shared by the whole
// process.
std::tm localTime() {
    const std::time_t now = wallClock();
    std::tm parts{};
    localtime_r(&now, &parts);
    return parts;
}

}  // namespace

Hooks& hooks() {
    return immortal<Hooks>();
}

int getLanguage() {
    return askInt("getLanguage");
}

int getPid() {
    return askInt("getPid");
}

int getCid() {
    return askInt("getCid");
}

std::string getDeviceName() {
    return removePlus(askText("getDeviceName"));
}

std::string getOSVersion() {
    return removePlus(askText("getOSVersion"));
}

// The host knows this method by another name, getIMEI.
std::string getDeviceNO() {
    return removePlus(askText("getIMEI"));
}

std::string getGameVersion() {
    return removePlus(askText("getGameVersion"));
}

// Unlike the device texts above, this one and the UUID are returned with every character kept.
std::string getIMSI() {
    return askText("getIMSI");
}

std::string getUUID() {
    return askText("getUUID");
}

// The host's method name is the plural one, so the two names must not be made alike on this side
// alone.
int getMobileOperator() {
    return askInt("getMobileOperators");
}

int getAdapterType() {
    return askInt("getAdapterType");
}

int getAndroidVersionCode() {
    return askInt("getVersionCode");
}

void openURLInGame(const std::string& url) {
    if (isWebAddress(url)) host::call("openUrlInGame", kTakesText, {url});
}

void openURLInBrowser(const std::string& url) {
    if (isWebAddress(url)) host::call("openUrlInBrowser", kTakesText, {url});
}

void downloadUpdate(const std::string& url, bool isOwnUpdate) {
    if (isWebAddress(url)) host::call("downloadUpdate", "(Ljava/lang/String;Z)V", {url, isOwnUpdate});
}

void getLocalPic() {
    host::call("getLocalPic", "()V");
}

void loginQQ(const std::string& storedAnswer) {
    host::call("loginQQ", kTakesText, {storedAnswer});
}

void sendSMS(const std::string& port, const std::string& text, const std::string& productName, int source) {
    // The answer comes in a later frame, so the indicator can wait until the call is known to be made.
    const auto made = host::call("sendSMS", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                                 {port, text, productName, source});
    // Without a call no answer would follow, so the indicator is not raised for nothing.
    if (made) hooks().showBusy("支付中...");
}

void orderGoodsInfo(const std::string& orderNo, const std::string& serialNo, const std::string& productName,
                    int payMode, float price) {
    host::call("payBymode", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IF)V",
               {orderNo, serialNo, productName, payMode, price});
}

bool isInstallApp(const std::string& package) {
    return resultOf<bool>(host::call("isInstallApp", "(Ljava/lang/String;)Z", {package}));
}

void launchApp(const std::string& package) {
    // Quits only when the call was made; otherwise the player stays in this application.
    if (host::call("launchApp", kTakesText, {package})) hooks().quit();
}

std::string getCurTime() {
    const std::tm now = localTime();
    char text[32];
    // strftime returns the length without the closing zero, here 19 for a four-digit year, which
    // fits the buffer of 32.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &now)};
}

std::string getNowTime() {
    const std::tm now = localTime();
    // Only the minutes are padded: hour 9 and minute 5 give "9:05".
    return formatted("%d:%02d", now.tm_hour, now.tm_min);
}

// In a URL query "&" starts the next parameter and "+" may be read as a space, so "1.2+b&3"
// becomes "1.2b3".
std::string removePlus(std::string text) {
    std::erase_if(text, [](char c) { return c == '+' || c == '&'; });
    return text;
}

}  // namespace niu::localInfo
