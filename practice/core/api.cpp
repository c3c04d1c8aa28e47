/*
 * Turns the text of an API request into the text of its reply. answer parses the request and
 * dispatch checks it, finds the method and runs its handler, with each refusal travelling back as
 * a flag. Methods that are not open also need the key that issueKey last gave the player.
 */
#include "practice/core/api.h"

#include "engine/core/digest.h"
#include "engine/core/numbers.h"
#include "practice/ledger/password.h"

namespace practice {
namespace {

constexpr int kKeyBytes = 16;

std::string signedForm(const Json::Value& value) {
    switch (value.type()) {
        case Json::intValue: return std::to_string(value.asInt64());
        case Json::realValue: return std::to_string(engine::saturatingCast<int64_t>(value.asDouble()));
        case Json::stringValue: return value.asString();
        // Booleans, null, arrays and nested objects add nothing to the signed text.
        default: return {};
    }
}

// The members of an object are walked in ascending order of their names, as the signature wants them.
std::string signatureOf(const Json::Value& request, const std::string& signString) {
    // Values are joined without names or separators: a "mid" of 7 and a "param" of {"b": 2, "a":
    // "x"} give "7x2".
    std::string text;
    for (const std::string& name : request.getMemberNames()) {
        if (name == "param") {
            for (const Json::Value& value : json::getObject(request, name)) text += signedForm(value);
        } else if (name != "sig") {
            text += signedForm(request[name]);
        }
    }
    return engine::md5Hex(signString + engine::md5Hex(text));
}

}  // namespace

Json::Value result(int code, std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value data = json::object(members);
    // Set last, so the code wins over a member that is also called "result".
    data["result"] = code;
    return data;
}

void Api::add(const std::string& method, Handler handler, Endpoint endpoint) {
    // The endpoint is part of the key, so one name can serve a different method on each. Adding
    // the same pair again replaces the earlier handler.
    methods_[{endpoint, method}] = {std::move(handler), false};
}

void Api::addOpen(const std::string& method, Handler handler, Endpoint endpoint) {
    methods_[{endpoint, method}] = {std::move(handler), true};
}

std::string Api::issueKey(int uid) {
    return keys_[uid] = engine::randomHex(kKeyBytes);
}

bool Api::checkKey(int uid, std::string_view key) const {
    const auto issued = keys_.find(uid);
    return issued != keys_.end() && sameSecret(issued->second, key);
}

std::string Api::answer(Endpoint endpoint, std::string_view request, std::string_view upload) {
    const auto object = json::parseObject(request);
    const ApiReply reply = object ? dispatch(endpoint, *object, upload) : Flag::BadParameter;
    return json::write(json::object({{"flag", static_cast<int>(reply.flag)}, {"data", reply.data}}));
}

ApiReply Api::dispatch(Endpoint endpoint, const Json::Value& request, std::string_view upload) {
    // The signature is checked before the method is looked up, so a badly signed request gets
    // NotAllowed even if its method is unknown.
    if (!sameSecret(json::getString(request, "sig"), signatureOf(request, signString_)))
        return Flag::NotAllowed;
    const Json::Value& param = json::getObject(request, "param");
    const auto method = methods_.find({endpoint, json::getString(param, "method")});
    if (method == methods_.end()) return Flag::UnknownMethod;

    // The call only borrows param and upload, so a handler must not keep them after it returns.
    ApiCall call{{}, param, upload};
    if (!method->second.open) {
        const int uid = json::getInt(request, "mid");
        if (!checkKey(uid, json::getString(request, "mtkey"))) return Flag::NotAllowed;
        const auto account = ledger_.find(uid);
        if (!account) return Flag::LookupFailed;
        call.account = *account;
    }
    return method->second.handler(call);
}

}  // namespace practice
