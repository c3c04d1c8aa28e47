#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/json.h"
#include "practice/ledger/ledger.h"

namespace practice {

namespace json = engine::json;

enum class Endpoint { User, PayCenter, Exchange };

/// The "flag" of a reply.
enum class Flag {
    NotAllowed = 100,
    BadParameter = 101,
    MissingParameter = 102,
    UnknownMethod = 103,
    RegistrationFailed = 104,
    LookupFailed = 105,
    Banned = 106,
    BadFile = 107,
    WrongPassword = 108,
    Ok = 200,
};

struct ApiCall {
    Account account;  ///< The caller; empty for an open method.
    const Json::Value& param;
    std::string_view upload;  ///< The picture of a multipart request.
};

/// What a method returns: its "data", or the flag that refuses it.
struct ApiReply {
    ApiReply(Json::Value value) : data(std::move(value)) {}
    ApiReply(Flag refusal) : flag(refusal) {}

    Flag flag = Flag::Ok;
    Json::Value data;
};

// The two results that all methods have in common.
inline constexpr int kDone = 1;
inline constexpr int kFailed = 0;

/// The "data" of a reply: `result(kDone, {{"money", coins}})`.
Json::Value result(int code, std::initializer_list<std::pair<const char*, Json::Value>> members = {});

/// The methods of the JSON API, and the checks that every request passes before it reaches one.
class Api {
public:
    using Handler = std::function<ApiReply(const ApiCall&)>;

    Api(Ledger& ledger, std::string signString) : ledger_(ledger), signString_(std::move(signString)) {}

    /// A method for signed-in players.
    void add(const std::string& method, Handler handler, Endpoint endpoint = Endpoint::User);
    /// A method that needs the signature but no "mtkey": signing in, registering, recovering a password.
    void addOpen(const std::string& method, Handler handler, Endpoint endpoint = Endpoint::User);

    /// A new "mtkey", which ends the player's earlier one. Keys are never written to disk.
    std::string issueKey(int uid);
    bool checkKey(int uid, std::string_view key) const;

    /// The reply's text for a request's text.
    std::string answer(Endpoint endpoint, std::string_view request, std::string_view upload);

private:
    struct Method {
        Handler handler;
        bool open;
    };

    ApiReply dispatch(Endpoint endpoint, const Json::Value& request, std::string_view upload);

    Ledger& ledger_;
    std::string signString_;
    std::map<std::pair<Endpoint, std::string>, Method> methods_;
    std::map<int, std::string> keys_;
};

}  // namespace practice
