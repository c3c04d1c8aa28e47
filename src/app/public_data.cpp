/*
 * Keeps the state that screens share in one object and reads and writes stored settings under
 * fixed keys. Login texts are scrambled with constants from the configuration before they are
 * stored, and the account and password are also kept in memory. Stored logins can be read back
 * only while those constants stay the same.
 */
#include "app/public_data.h"

#include <algorithm>

#include "app/config.h"
#include "app/local_info.h"
#include "app/myinfo.h"
#include "engine/core/immortal.h"
#include "engine/storage/settings.h"

namespace niu {
namespace {

constexpr size_t kSpeakerHistoryLength = 10;
constexpr int kLetters = 26;

// The sum is unsigned 32-bit because the product can exceed a signed int. Wrapping does no harm,
// as only the low 16 bits are kept.
uint16_t nextKey(uint16_t key, uint8_t scrambledByte) {
    const auto& constants = config().loginScrambler;
    return static_cast<uint16_t>((uint32_t{key} + scrambledByte) * constants.multiplier + constants.addend);
}

void storeScrambled(const char* key, const std::string& text) {
    settings().set(key, publicData::Encrypt(text, config().loginScrambler.key));
}

std::string loadScrambled(const char* key) {
    return publicData::Decrypt(settings().getString(key), config().loginScrambler.key);
}

}  // namespace

// The version is asked for once, at construction; a host that gives no answer then leaves it
// empty.
publicData::publicData() : appVersion(localInfo::getGameVersion()) {}

publicData* publicData::getInstance() {
    return &immortal<publicData>();
}

const roomConfig* publicData::getRoomConfigByRoomid(int roomid) const {
    const auto found =
        std::find_if(roomList.begin(), roomList.end(), [&](auto& room) { return room.roomid == roomid; });
    return found == roomList.end() ? nullptr : &*found;
}

void publicData::saveSpeakerStr(std::string text, short type) {
    speakerHistory.push_back({type, std::move(text)});
    // Each call adds one line, so removing one is enough: the eleventh line pushes out the oldest.
    if (speakerHistory.size() > kSpeakerHistoryLength) speakerHistory.erase(speakerHistory.begin());
}

// With 12 stored and 13 installed, the shop version becomes 0 and 13 is stored, so the next call
// returns early. The same number or an older one changes nothing.
void publicData::onUpgrade() {
    const int installed = localInfo::getAndroidVersionCode();
    if (getVersionCode() >= installed) return;
    settings().set("vershop", 0);
    saveVersionCode(installed);
}

void publicData::saveLoginType(int type) {
    settings().set("sid", type);
}

int publicData::getLastLoginType() const {
    return settings().getInt("sid");
}

// Memory and settings change together, or the getter would go on returning the earlier name.
void publicData::saveLoginAccount(std::string name) {
    lastAccount = std::move(name);
    storeScrambled("account", lastAccount);
}

std::string publicData::getLastLoginAccount() {
    // Empty stands for not loaded yet, so the settings are read again until a name is found.
    if (lastAccount.empty()) lastAccount = loadScrambled("account");
    return lastAccount;
}

void publicData::saveLoginPwd(std::string password) {
    lastPassword = std::move(password);
    storeScrambled("pwd", lastPassword);
}

std::string publicData::getLastLoginPwd() {
    if (lastPassword.empty()) lastPassword = loadScrambled("pwd");
    return lastPassword;
}

void publicData::saveAndroidQQInfo(const std::string& answer) {
    storeScrambled("androidqqinfo", answer);
}

std::string publicData::getAndroidQQInfo() const {
    // Earlier builds stored the JSON as it is, and JSON is never all capitals.
    const std::string stored = settings().getString("androidqqinfo");
    // JSON text holds braces and quotes, so it fails this test and is returned unchanged. An empty
    // text passes, and unscrambles to an empty one.
    const bool scrambled =
        std::all_of(stored.begin(), stored.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return scrambled ? loadScrambled("androidqqinfo") : stored;
}

void publicData::saveDeviceToken(const std::string& token) {
    settings().set("devicetoken", token);
}

std::string publicData::getDeviceToken() const {
    return settings().getString("devicetoken");
}

void publicData::saveNoNewFlag() {
    settings().set("showNewFlag", false);
}

bool publicData::showNewFlag() const {
    // With nothing stored the answer is true, so the mark shows until saveNoNewFlag has run.
    return settings().getBool("showNewFlag", true);
}

void publicData::setNotFirstActivity() {
    settings().set("firstActivity", false);
}

bool publicData::isFirstActivity() const {
    return settings().getBool("firstActivity", true);
}

void publicData::saveHasEvaluate(int evaluated) {
    settings().set("evaluate", evaluated);
}

int publicData::getHasEvaluate() const {
    return settings().getInt("evaluate");
}

void publicData::saveHasbind(int bound) {
    settings().set("binding", bound);
}

int publicData::getHasbind() const {
    return settings().getInt("binding");
}

void publicData::saveVersionCode(int code) {
    settings().set("versionCode", code);
}

int publicData::getVersionCode() const {
    // The default of -1 is below even the 0 of a host without an answer, so a first run counts as
    // an upgrade.
    return settings().getInt("versionCode", -1);
}

// Each byte is XORed with the key's high byte, and the result moves the key on, so equal letters
// usually come out different. With a key of 0x0100, 'a' (97) becomes 96, which is 3 * 26 + 18 and
// is written "DS".
std::string publicData::Encrypt(const std::string& text, unsigned short key) {
    std::string letters;
    for (const char plain : text) {
        // The cast keeps the low eight bits, so a negative char also gives a value from 0 to 255,
        // and its quotient by 26 is at most 9.
        const auto scrambled = static_cast<uint8_t>(plain ^ (key >> 8));
        key = nextKey(key, scrambled);
        letters += static_cast<char>('A' + scrambled / kLetters);
        letters += static_cast<char>('A' + scrambled % kLetters);
    }
    return letters;
}

// Reverses Encrypt when given the same starting key: "DS" gives 3 * 26 + 18 = 96, and XOR with 1
// gives 97 again.
std::string publicData::Decrypt(const std::string& letters, unsigned short key) {
    std::string text;
    // Writing i + 1 on the left avoids subtracting from a size of 0. An odd last letter is
    // ignored.
    for (size_t i = 0; i + 1 < letters.size(); i += 2) {
        const auto scrambled = static_cast<uint8_t>((letters[i] - 'A') * kLetters + (letters[i + 1] - 'A'));
        text += static_cast<char>(scrambled ^ (key >> 8));
        // The key moves on by the scrambled byte, as in Encrypt, and only after this byte has been
        // decoded.
        key = nextKey(key, scrambled);
    }
    return text;
}

// Writes all three values each time, so even an empty account or password replaces the one stored
// before.
void storeLogin(int kind, const std::string& account, const std::string& password) {
    globals().saveLoginType(kind);
    globals().saveLoginAccount(account);
    globals().saveLoginPwd(password);
}

std::string storedAccount() {
    const int kind = globals().getLastLoginType();
    return kind == kLoginAccount || kind == kLoginPhone ? globals().getLastLoginAccount() : std::string();
}

}  // namespace niu
