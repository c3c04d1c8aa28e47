/*
 * Signs each request when it is asked for, keeps it in `pending_` under a rising number, and sends
 * it once no earlier entry there holds it up. The answer is broadcast first, then its entry is
 * erased, then whatever that freed is sent. Screens claim a reply through `Awaited::take` during
 * the broadcast, and an accepted one left unclaimed is broadcast again as orphaned. The queue and
 * the claim flag have no lock, so calls and callbacks must share one thread.
 */
#include "services/http_req.h"

#include "app/config.h"
#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/core/digest.h"
#include "engine/core/immortal.h"
#include "engine/http/http.h"
#include "engine/storage/files.h"

namespace niu {
namespace {

constexpr int kFlagAccepted = 200;
constexpr std::string_view uploadBoundary = "----14737809831466499882746641449";

// Null means that no text is shown, for the accepted flag as well as for a flag without a case.
const char* refusalText(int flag) {
    switch (flag) {
        case 100: return "您的权限检查错误";
        case 101: return "您的请求参数错误";
        case 102: return "您的请求参数不完整";
        case 103: return "您的请求方法错误";
        case 104: return "注册失败，稍后重试";
        case 105: return "获取信息失败";
        case 106: return "很遗憾，您的账号被封，请联系客服";
        case 107: return "您上传的文件格式错误";
        case 108: return "您的账号或密码错误，请修改后再试";
        default: return nullptr;
    }
}

const std::string* endpoint(phpModule module) {
    switch (module) {
        case PHP_USER: return &config().userApiUrl;
        case PHP_PAYCENTER: return &config().payCenterApiUrl;
        case PHP_EXCHANGE: return &config().exchangeApiUrl;
    }
    // Reached by a number cast to the enum that is none of its values, such as 7.
    return nullptr;
}

/// What a value adds to the signature. The kind that it was stored with decides, not what it would fit.
std::string signedForm(const Json::Value& value) {
    // A real is signed as a whole number, so 500.0 adds the text 500. Null, arrays and nested
    // objects add nothing.
    switch (value.type()) {
        case Json::intValue: return std::to_string(value.asInt64());
        case Json::realValue: return std::to_string(json::asInt64(value));
        case Json::stringValue: return value.asString();
        default: return {};
    }
}

// Each delimiter is two dashes and the boundary, and the last one ends in two more. The boundary
// must not occur inside the request or the picture, or the body would be split there.
std::string multipartBody(const std::string& request, const std::string& jpeg) {
    return fmt::format(
        "--{0}\r\n"
        "Content-Disposition: form-data; name=\"api\"\r\n\r\n"
        "{1}\r\n"
        "--{0}\r\n"
        "Content-Disposition: form-data; name=\"icon\"; filename=\"icon.jpg\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n"
        "{2}\r\n"
        "--{0}--\r\n",
        uploadBoundary, request, jpeg);
}

/// The methods whose replies carry the player's balances, or that change them on the server. Each goes out
/// once those of them asked for earlier are answered, so that the server meets them in the order that the
/// player caused them, and the last reply to come carries the balances of now.
bool concernsBalances(std::string_view method) {
    static constexpr std::string_view methods[] = {
        "Slots.bet",
        "Slots.changeCard",
        "Slots.settlement",
        "Bank.saveMoney",
        "Bank.getMoney",
        "Exchange.money2vip",
        "Cardapi.employ",
        "Clientbase.getGameInfo",
        "Clientbase.getPayInfo",
        "Clientbase.loginReward",
        "Clientbase.getBankruptReward",
        "Clientbase.rewardPromotion",
        "Clientbase.guestBingding",
        "Exchangemanger.createExtOrder",
        "Login.guest",
        "Login.account",
    };
    // What is compared is the tag, which equals the method only because `callApi` passes it so. A
    // request sent under another tag does not join this queue.
    return std::find(std::begin(methods), std::end(methods), method) != std::end(methods);
}

/// Whether a screen that asked for the reply being broadcast has taken it.
bool takenByAsker = false;

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

httpReq::httpReq() : cid(localInfo::getCid()), pid(localInfo::getPid()) {}

httpReq::~httpReq() = default;

httpReq* httpReq::getInstance() {
    return &immortal<httpReq>();
}

uint64_t httpReq::requestWithParam(const std::string& tag, Json::Value param, phpModule module) {
    return requestAfter({}, tag, std::move(param), module);
}

uint64_t httpReq::requestAfter(const Awaiting& earlier, const std::string& tag, Json::Value param,
                               phpModule module) {
    // Checked before a number is given, so that a request without an endpoint leaves no entry for
    // later ones to wait on.
    const std::string* url = endpoint(module);
    if (!url) return 0;
    const std::string body = "api=" + UrlEncode(signedText(param));
    return send(earlier, tag, std::move(param), {.url = *url, .body = body});
}

void httpReq::loadImg(const std::string& url, const std::string& tag) {
    if (!isWebAddress(url)) return;
    http::fetchImage({.url = url}, [tag](ImagePtr image) {
        if (image) post(kHttpImage, {tag, std::move(image)});
    });
}

uint64_t httpReq::upLoadImg(const std::string& tag, Json::Value param, const ImagePtr& picture,
                            const Awaiting& earlier) {
    // Each upload overwrites the same file. It is read back at once, so a waiting request holds
    // its own bytes and does not depend on the file any more.
    const auto file = writableDirectory() / "123.jpg";
    const auto jpeg = picture && picture->saveJpeg(file) ? readFile(file) : std::nullopt;
    if (!jpeg) return 0;
    const std::string body = multipartBody(signedText(param), *jpeg);
    return send(earlier, tag, std::move(param),
                {.url = config().userApiUrl,
                 .body = body,
                 .headers = {fmt::format("Content-Type:multipart/form-data; boundary=\"{}\"", uploadBoundary),
                             fmt::format("Content-Length:{}", body.size())}});
}

Json::Value httpReq::addCommonData(Json::Value param) const {
    // The caller's parameters stay nested under their own member, so their names cannot clash with
    // the common fields. The player's fields are read here, at signing time.
    return json::object({{"cid", cid},
                         {"sid", me().sid},
                         {"ctype", kClientType},
                         {"pid", pid},
                         {"mtkey", me().mtkey},
                         {"versions", globals().appVersion},
                         {"mid", me().uid},
                         {"gameid", kGameId},
                         {"param", std::move(param)}});
}

// Joins the values without names or separators: cid, ctype, gameid, mid, mtkey, the values inside
// param, pid, sid, versions. A param with method Bank.saveMoney and money 500.0 adds
// Bank.saveMoney500. Call it once for each object, as a "sig" already present would be signed too.
void httpReq::encryptData(Json::Value& request) {
    std::string signatureText;
    // Objects keep their members in ascending byte order.
    for (const std::string& name : request.getMemberNames()) {
        if (name == "param") {
            for (const Json::Value& value : json::getObject(request, name))
                signatureText += signedForm(value);
        } else {
            signatureText += signedForm(request[name]);
        }
    }
    request["sig"] = md5Hex(config().apiSignString + md5Hex(signatureText));
}

std::string httpReq::signedText(Json::Value param) const {
    Json::Value request = addCommonData(std::move(param));
    encryptData(request);
    return json::write(request);
}

uint64_t httpReq::send(const Awaiting& earlier, const std::string& tag, Json::Value asked,
                       http::Request request) {
    // Numbers start at 1, which leaves 0 free to mean that nothing was sent.
    const uint64_t number = ++lastNumber_;
    request.name = tag;
    std::vector<uint64_t> waitsFor;
    // Collected before the new entry is added, so that a request never lists itself. The list
    // serves `accountSetBy` alone; when to send is decided by tags in `waitsForEarlier`.
    for (const auto& [earlierNumber, pending] : pending_) {
        if (std::ranges::find(earlier.methods, pending.tag) != earlier.methods.end())
            waitsFor.push_back(earlierNumber);
    }
    pending_[number] = {.tag = tag,
                        .awaited = earlier.methods,
                        .unsent = std::make_unique<http::Request>(std::move(request)),
                        .asked = std::move(asked),
                        .askedBy = me().uid,
                        .askedByAccount = storedAccount(),
                        .waitsFor = std::move(waitsFor)};
    latest_[tag] = number;
    // The entry must be in the map by now, as this walks the map to find what can go. A request
    // that nothing holds up leaves here at once.
    sendWhatIsFree();
    return number;
}

uint64_t httpReq::latest(std::string_view tag) const {
    const auto found = latest_.find(tag);
    return found == latest_.end() ? 0 : found->second;
}

bool httpReq::awaitsAnswer(std::span<const std::string_view> tags) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](const auto& request) {
        return std::find(tags.begin(), tags.end(), request.second.tag) != tags.end();
    });
}

void httpReq::accountSetBy(uint64_t answered, const std::string& account) {
    // When called during the broadcast of the answer, this still reaches the waiting requests
    // before they go out, because the answered entry is erased only afterwards.
    for (auto& [number, request] : pending_) {
        if (request.askedByAccount.empty() &&
            std::ranges::find(request.waitsFor, answered) != request.waitsFor.end())
            request.askedByAccount = account;
    }
}

void httpReq::sendWhatIsFree() {
    for (auto request = pending_.begin(); request != pending_.end(); ++request) {
        if (!request->second.unsent || waitsForEarlier(request)) continue;
        const uint64_t number = request->first;
        // The exchange empties `unsent` before the request is handed over, which marks it as on
        // its way, so that another pass over the map cannot send it twice.
        http::send(std::move(*std::exchange(request->second.unsent, nullptr)),
                   [this, number, tag = request->second.tag](const http::Response& response) {
                       // The entry has to outlive this call, since `replyFor` reads from it what
                       // was asked and for whom.
                       reqFinished(number, tag, response);
                       // Until this line the request still holds up others, including those that a
                       // handler has just asked for. A failed request is erased in the same way,
                       // so it cannot block the queue.
                       pending_.erase(number);
                       sendWhatIsFree();
                   });
    }
}

bool httpReq::waitsForEarlier(std::map<uint64_t, Pending>::const_iterator request) const {
    const std::vector<std::string>& awaited = request->second.awaited;
    const bool aboutBalances = concernsBalances(request->second.tag);
    // The search stops at the request itself, so it waits only for smaller numbers and no two
    // requests can wait for each other. With Bank.saveMoney pending as 4, a Slots.bet numbered 5
    // waits, while a request 6 that awaits nothing and does not concern balances goes at once.
    return std::any_of(pending_.begin(), request, [&](const auto& earlier) {
        const std::string& tag = earlier.second.tag;
        return (aboutBalances && concernsBalances(tag)) ||
               std::find(awaited.begin(), awaited.end(), tag) != awaited.end();
    });
}

void httpReq::reqFinished(uint64_t number, const std::string& tag, const http::Response& response) const {
    httpRspMsg reply = replyFor(number, tag);
    reply.code = response.status;
    reply.error = response.error;
    if (!response.ok) return post(kHttpError, reply);

    // A body that cannot be parsed leaves `ok` false and the data null, yet still goes out as a
    // reply and not as an error, because the server did answer.
    if (const auto answer = json::parseObject(response.body)) {
        const int flag = json::getInt(*answer, "flag");
        reply.ok = flag == kFlagAccepted;
        if (reply.ok) reply.data = json::member(*answer, "data");
        if (const char* text = refusalText(flag)) showToast(text);
    }
    // Saved and put back below, so that a reply finished inside a handler of this one neither
    // inherits its claim nor changes it.
    const bool outer = std::exchange(takenByAsker, false);
    post(kHttpReply, reply);
    // This relies on `post` having run the handlers before it returns, as they set the flag
    // through `Awaited::take`.
    if (reply.ok && !takenByAsker) post(kOrphanedReply, reply);
    takenByAsker = outer;
}

httpRspMsg httpReq::replyFor(uint64_t number, const std::string& tag) const {
    httpRspMsg reply{.tag = tag, .number = number};
    // Without an entry the defaults stay: null parameters, user 0 and no account.
    if (const auto request = pending_.find(number); request != pending_.end()) {
        reply.asked = request->second.asked;
        reply.askedBy = request->second.askedBy;
        reply.askedByAccount = request->second.askedByAccount;
    }
    return reply;
}

uint64_t callApi(const std::string& method, Json::Value params, phpModule module) {
    return callApi({}, method, std::move(params), module);
}

uint64_t callApi(const Awaiting& earlier, const std::string& method, Json::Value params, phpModule module) {
    // The method travels inside the parameters, and is therefore part of what is signed.
    params["method"] = method;
    return httpReq::getInstance()->requestAfter(earlier, method, std::move(params), module);
}

uint64_t Awaited::callApi(const std::string& method, Json::Value params, phpModule module) {
    return callApi({}, method, std::move(params), module);
}

uint64_t Awaited::callApi(const Awaiting& earlier, const std::string& method, Json::Value params,
                          phpModule module) {
    // The qualification is needed: the plain name would find this member function, which would
    // then call itself without end.
    const uint64_t number = niu::callApi(earlier, method, std::move(params), module);
    expect(number);
    return number;
}

void Awaited::expect(uint64_t number, Asker asker) {
    if (number == 0) return;
    const auto [entry, added] = numbers_.try_emplace(number, asker);
    // Once more only to become its asker.
    if (!added && asker == Asker::This) entry->second = asker;
}

bool Awaited::take(const httpRspMsg& reply) {
    const auto found = numbers_.find(reply.number);
    if (found == numbers_.end()) return false;
    // Combined with "or", so that a screen which merely follows the request does not wipe out the
    // claim of the one that asked. A reply followed only in that way is acted on and still counts
    // as orphaned.
    takenByAsker |= found->second == Asker::This;
    return true;
}

std::string UrlEncode(const std::string& text) {
    std::string encoded;
    for (const char c : text) {
        // Where `char` is signed, a byte such as 0xE4 would be negative and give wrong digits.
        // Unsigned, it is 228, which splits into 14 and 4 and becomes %E4.
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            encoded += {'%', ToHex(byte / 16), ToHex(byte % 16)};
        }
    }
    return encoded;
}

char ToHex(unsigned char digit) {
    // The remainder keeps the index inside the sixteen digits: 18 would give 2.
    return "0123456789ABCDEF"[digit % 16];
}

}  // namespace niu
