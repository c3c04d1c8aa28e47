/*
 * Answers the game's calls to its host by name. The constructor collects the fixed answers in
 * facts_, and call looks there before it tries the actions. An action returns an empty Value, and
 * any result of it arrives through callbacks(); an unknown name returns nullopt instead.
 */
#include "host/desktop_host.h"

#include <sys/utsname.h>

#include <cstdlib>

#include "engine/core/digest.h"
#include "engine/core/main_thread.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace host {
namespace {

constexpr size_t kDeviceIdBytes = 16;
constexpr uintmax_t kLargestPictureFile = 32 << 20;
constexpr int kNoCarrier = 0;
constexpr int kLocalNetwork = 1;
constexpr int kPaymentFailed = 0;
constexpr int kPaid = 1;

/// A random id, made once: it is all that a guest's account is known by.
std::string deviceId(const std::filesystem::path& directory) {
    const auto file = directory / "device-id";
    // Sixteen bytes make 32 hex digits, and the cut drops the newline written after them. A file
    // that is missing, short or not hex leads to a new id.
    std::string id = engine::readFile(file).value_or("").substr(0, 2 * kDeviceIdBytes);
    if (id.size() == 2 * kDeviceIdBytes && engine::hexDecoded(id)) return id;
    id = engine::randomHex(kDeviceIdBytes);
    // With no directory the new id is not saved and lasts only for this run.
    if (!directory.empty()) engine::writeFile(file, id + '\n');
    return id;
}

bool localeIsTraditionalChinese() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        // The first variable that is set and not empty decides alone: LC_ALL=en_US.UTF-8 gives
        // false even when LANG is zh_TW.UTF-8.
        const auto locale = std::string_view(value).substr(0, 5);
        return locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO";
    }
    return false;
}

std::string systemVersion() {
    utsname system{};
    uname(&system);
    const std::string release = system.release;
    // A release of 6.8.0-45-generic is cut at the hyphen, which gives "Linux 6.8.0" on Linux.
    return system.sysname + (' ' + release.substr(0, release.find_first_not_of("0123456789.")));
}

std::optional<std::string> readPicture(const std::optional<std::filesystem::path>& file) {
    std::error_code error;
    // The size is asked first because that call sets the error tested after it.
    if (!file || std::filesystem::file_size(*file, error) > kLargestPictureFile || error) return std::nullopt;
    return engine::readFile(*file);
}

template <class T>
T argument(const std::vector<Value>& arguments, size_t index) {
    // An argument that is missing or of another type becomes an empty string or 0, so callers need
    // no check of their own.
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    return value ? *value : T{};
}

}  // namespace

DesktopHost::DesktopHost(Options options) : options_(std::move(options)) {
    const std::string id = deviceId(options_.dataDirectory);
    facts_ = {
        {"getLanguage", localeIsTraditionalChinese() ? 1 : 0},
        {"getPid", options_.pid},
        {"getCid", options_.cid},
        // Other players see this as a guest's nickname, so it is not the computer's own name.
        {"getDeviceName", std::string("桌面玩家")},
        {"getOSVersion", systemVersion()},
        {"getIMEI", id},
        {"getUUID", id},
        {"getIMSI", std::string()},
        {"getGameVersion", options_.versionName},
        {"getVersionCode", options_.versionCode},
        {"getMobileOperators", kNoCarrier},
        {"getAdapterType", kLocalNetwork},
        {"isInstallApp", false},
    };
}

std::optional<Value> DesktopHost::call(const std::string& name, const std::string&,
                                       const std::vector<Value>& arguments) {
    if (const auto fact = facts_.find(name); fact != facts_.end()) return fact->second;

    if (name == "openUrlInGame" || name == "openUrlInBrowser" || name == "downloadUpdate") {
        const auto url = argument<std::string>(arguments, 0);
        if (engine::isWebAddress(url)) options_.openUrl(url);
    } else if (name == "getLocalPic") {
        pickPicture();
    } else if (name == "loginQQ") {
        engine::runOnMainThread([] { callbacks().loginQQRet(""); });
    } else if (name == "sendSMS") {
        pay(argument<std::string>(arguments, 1),
            [product = argument<std::string>(arguments, 2), source = argument<int>(arguments, 3)](bool paid) {
                callbacks().sendSMSisOK(paid ? kPaid : kPaymentFailed, product, source);
            });
    } else if (name == "payBymode") {
        pay(argument<std::string>(arguments, 1),
            [](bool paid) { callbacks().sendSMSisOK1(paid ? kPaid : kPaymentFailed); });
    } else {
        return std::nullopt;
    }
    return Value();
}

void DesktopHost::pay(const std::string& ticket, PaymentDone done) const {
    if (options_.confirmPayment) return options_.confirmPayment(ticket, std::move(done));
    engine::runOnMainThread([done = std::move(done)] { done(false); });
}

void DesktopHost::pickPicture() {
    // One chooser at a time: a request made while one is open is dropped.
    if (std::exchange(*choosing_, true)) return;
    // Captures copies instead of this, since the host may be gone before the player chooses.
    engine::runDetached([pickFile = options_.pickFile, choosing = choosing_] {
        // The capture is evaluated on the detached thread, so the slow choosing and reading happen
        // there and only the bytes reach the main thread. A cancelled choice still clears the flag
        // but reports no picture.
        engine::runOnMainThread([choosing, bytes = readPicture(pickFile())] {
            *choosing = false;
            if (bytes) callbacks().transferPic(*bytes);
        });
    });
}

}  // namespace host
