/*
 * Answers the account requests, from registering to password recovery. Handlers check their input
 * first, spend a quota or a code only after the other refusals, and change a stored account
 * through the ledger's update. An empty passwordHash marks a guest. An account may have two
 * passwords at a time, the chosen one and a recovered one, until setPassword brings it back to
 * one. Codes and recovered passwords go out through the outbox; the codes still open live in
 * codes_, one for each player, and only in memory.
 */
#include "practice/accounts/accounts.h"

#include <fmt/format.h>

#include "engine/core/digest.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "practice/api/sign_in.h"
#include "practice/ledger/password.h"

namespace practice {
namespace {

constexpr int kRegistrationsADay = 5;
constexpr int kCodesADay = 10;
constexpr int kRecoveriesADay = 3;
constexpr int kCodeSeconds = 10 * 60;
constexpr int kTriesPerCode = 5;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Exactly eleven ASCII digits, the first a 1; a country prefix or a space makes it fail.
bool isPhoneNumber(std::string_view text) {
    return text.size() == 11 && text[0] == '1' && std::all_of(text.begin(), text.end(), isDigit);
}

// The sign-in form has one box for both, so no name may look like a phone number.
bool isUsername(std::string_view text) {
    const auto allowed = [](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    };
    // A name of digits alone may pass: 12345 does, but eleven digits with a leading 1 do not.
    return text.size() >= 3 && text.size() <= 18 && std::all_of(text.begin(), text.end(), allowed) &&
           !isPhoneNumber(text);
}

bool isPassword(std::string_view text) {
    // Counts characters, not bytes, so sixteen Chinese characters still fit.
    return !text.empty() && engine::characters(text).size() <= 16;
}

bool opens(const Account& account, std::string_view password) {
    return checkPassword(password, account.passwordHash) || checkPassword(password, account.recoveryHash);
}

// Dropping recoveryHash leaves one valid password, whichever of the two was used before.
void setPassword(Account& account, std::string_view password) {
    account.passwordHash = hashPassword(password);
    account.recoveryHash.clear();
}

std::string sixSecretDigits() {
    // Reduces a random number to its last six decimal digits; the padding keeps 42 as 000042,
    // since codes are compared as text.
    return fmt::format("{:06}", std::stoull(engine::randomHex(7), nullptr, 16) % 1'000'000);
}

}  // namespace

Accounts::Accounts(World& world)
    : world_(world),
      outbox_(world.dataDirectory),
      registrations_(world.clock, kRegistrationsADay),
      codesSent_(world.clock, kCodesADay),
      recoveries_(world.clock, kRecoveriesADay) {
    // The three open handlers do not read call.account; the others depend on it. All are bound to
    // this object, which must therefore stay alive at the same address while they can be called.
    world.api.addOpen("Register.userName", std::bind_front(&Accounts::registerName, this));
    world.api.addOpen("Login.account", std::bind_front(&Accounts::signInWithPassword, this));
    world.api.addOpen("Register.getPassword", std::bind_front(&Accounts::recoverPassword, this));
    world.api.add("Register.getIdcode", std::bind_front(&Accounts::sendCode, this));
    world.api.add("Clientbase.guestBingding", std::bind_front(&Accounts::bindGuest, this));
    world.api.add("Register.userNameBinding", std::bind_front(&Accounts::bindPhone, this));
    world.api.add("Register.resetPassword", std::bind_front(&Accounts::changePassword, this));
    world.control.add("sms PHONE", [this](const Arguments& arguments) -> ControlResult {
        const std::string secret = outbox_.lastSecret(arguments.words[0]);
        return secret.empty() ? ControlResult::error("nothing was sent there")
                              : ControlResult{.text = secret};
    });
}

ApiReply Accounts::registerName(const ApiCall& call) {
    enum { kEmpty = -1, kBadName = -2, kTooManyToday = -4, kTaken = -5 };
    const std::string username = json::getString(call.param, "username");
    const std::string password = json::getString(call.param, "password");
    if (username.empty() || !isPassword(password)) return result(kEmpty);
    if (!isUsername(username)) return result(kBadName);
    if (world_.ledger.findByUsername(username)) return result(kTaken);
    // Taken after the other checks, so that a refused name or password does not cost the device
    // one of its registrations.
    if (!registrations_.take(json::getString(call.param, "device_no"))) return result(kTooManyToday);

    Account account = newAccount(world_);
    account.username = username;
    // Other players see the nickname, so it gives away neither the login nor the device's name.
    account.nickname = fmt::format("牛友{}", world_.random.between(1000, 9999));
    setPassword(account, password);
    return result(world_.ledger.create(account) ? kDone : kFailed);
}

ApiReply Accounts::signInWithPassword(const ApiCall& call) {
    const std::string name = json::getString(call.param, "username", json::getString(call.param, "phoneno"));
    const std::string password = json::getString(call.param, "password");
    // The form of the name decides which lookup runs; isUsername keeps the two kinds apart.
    const bool byPhone = isPhoneNumber(name);
    const auto account = byPhone ? world_.ledger.findByPhone(name) : world_.ledger.findByUsername(name);
    if (!account || !opens(*account, password)) return Flag::WrongPassword;

    // Whichever of the old and the recovered password is used first is the one that stays.
    if (!account->recoveryHash.empty())
        world_.ledger.update(account->uid, [&](Account& changed) { setPassword(changed, password); });
    ApiReply reply = signIn(world_, account->uid, byPhone ? kPhoneLogin : kAccountLogin);
    // After a phone login the reply names the number that was typed, not the account's username.
    if (byPhone && reply.flag == Flag::Ok) reply.data["username"] = name;
    return reply;
}

ApiReply Accounts::sendCode(const ApiCall& call) {
    enum { kPhoneInUse = 0, kNotSent = -1 };
    const std::string phone = json::getString(call.param, "phoneno");
    if (!isPhoneNumber(phone)) return result(kNotSent);
    if (world_.ledger.findByPhone(phone)) return result(kPhoneInUse);

    const Code code{phone, sixSecretDigits(), world_.clock.now() + kCodeSeconds, kTriesPerCode};
    // The quota is counted for the phone, whichever account asks, and before sending, so a failed
    // text uses it up too. A failure leaves the player's earlier code in place.
    if (!codesSent_.take(phone) || !outbox_.send(phone, "您的验证码（10分钟内有效）：", code.digits))
        return result(kNotSent);
    // Replaces any earlier code, so only the newest one works.
    codes_[call.account.uid] = code;
    return result(kDone);
}

bool Accounts::redeemCode(const ApiCall& call) {
    const auto sent = codes_.find(call.account.uid);
    if (sent == codes_.end()) return false;
    Code& code = sent->second;
    // The phone is compared as well, so a code sent to one number cannot bind another.
    const bool right = world_.clock.now() < code.expires &&
                       code.phone == json::getString(call.param, "phoneno") &&
                       sameSecret(code.digits, json::getString(call.param, "idcode"));
    // A late code or a wrong phone also costs a try. With five tries the fifth miss removes the
    // entry, and a right code goes at once, so the next request finds none.
    if (right || --code.triesLeft == 0) codes_.erase(sent);
    return right;
}

ApiReply Accounts::bindGuest(const ApiCall& call) {
    enum { kByName = 1, kByPhone = 2 };
    enum { kBoundAlready = -1, kEmpty = -2, kBadName = -3, kTaken = -4, kWrongCode = -5 };
    const int type = json::getInt(call.param, "type");
    if (type != kByName && type != kByPhone) return Flag::BadParameter;
    const bool byName = type == kByName;
    const char* nameKey = byName ? "username" : "phoneno";
    const std::string name = json::getString(call.param, nameKey);
    const std::string password = json::getString(call.param, "password");

    // Only guests pass: whoever has a password has registered or been bound already.
    if (!call.account.passwordHash.empty()) return result(kBoundAlready);
    if (name.empty() || !isPassword(password)) return result(kEmpty);
    if (byName && !isUsername(name)) return result(kBadName);
    if (byName ? world_.ledger.findByUsername(name) : world_.ledger.findByPhone(name))
        return result(kTaken, {{"type", type}});
    // Checked after everything else, because redeeming uses the code up; a taken number or an
    // empty password must not cost it.
    if (!byName && !redeemCode(call)) return result(kWrongCode);

    // What comes back is the changed account, or nothing on failure, so the coins in the reply
    // include the reward.
    const auto bound = world_.ledger.update(call.account.uid, [&](Account& account) {
        (byName ? account.username : account.phone) = name;
        setPassword(account, password);
        account.device.clear();  // From now on only the password opens it.
        account.binding = 1;
        account.coins = engine::saturatingAdd(account.coins, kBindingReward);
    });
    if (!bound) return result(kFailed);
    return result(kDone, {{"type", type},
                          {nameKey, name},
                          {"password", password},
                          {"money", bound->coins},
                          {"rewardMoney", kBindingReward}});
}

ApiReply Accounts::bindPhone(const ApiCall& call) {
    enum { kBadPhone = -1, kWrongCode = -2 };
    const std::string phone = json::getString(call.param, "phoneno");
    // Guests are turned away here; bindGuest is the way that gives them a password.
    if (call.account.passwordHash.empty()) return result(kFailed);
    if (!isPhoneNumber(phone) || world_.ledger.findByPhone(phone)) return result(kBadPhone);
    // Without a name the number is the login that the player's device has stored.
    if (call.account.username.empty()) return result(kFailed);
    if (!redeemCode(call)) return result(kWrongCode);
    const auto bound = world_.ledger.update(call.account.uid, [&](Account& account) {
        account.phone = phone;
        // A password recovered through the previous number ends with the change of phone.
        account.recoveryHash.clear();
        account.binding = 1;
    });
    return result(bound ? kDone : kFailed);
}

ApiReply Accounts::changePassword(const ApiCall& call) {
    constexpr int kWrongOldPassword = -1;
    const std::string password = json::getString(call.param, "newpassword");
    // The recovered password counts as the old one too, and setPassword then ends both.
    if (!opens(call.account, json::getString(call.param, "oldpassword"))) return result(kWrongOldPassword);
    if (!isPassword(password)) return result(kFailed);
    const auto changed =
        world_.ledger.update(call.account.uid, [&](Account& account) { setPassword(account, password); });
    return result(changed ? kDone : kFailed);
}

// A hash cannot be read back, so the phone gets a second password. The first goes on working, or anybody who
// knows the number could lock its owner out.
ApiReply Accounts::recoverPassword(const ApiCall& call) {
    enum { kBadPhone = -1, kTooManyToday = -2, kUnknownPhone = -3 };
    const std::string phone = json::getString(call.param, "phoneno");
    if (!isPhoneNumber(phone)) return result(kBadPhone);
    const auto owner = world_.ledger.findByPhone(phone);
    if (!owner) return result(kUnknownPhone);
    // Comes after the lookup, so that requests for unknown numbers leave the quota alone.
    if (!recoveries_.take(phone)) return result(kTooManyToday);

    const std::string password = engine::randomHex(5);
    // Touches only recoveryHash, so a second recovery overwrites the first recovered password and
    // the chosen one stays.
    const auto stored = world_.ledger.update(
        owner->uid, [&](Account& account) { account.recoveryHash = hashPassword(password); });
    // Nothing is sent unless the hash was stored.
    return result(stored && outbox_.send(phone, "您的新密码（登录后生效）：", password) ? kDone : kFailed);
}

}  // namespace practice
