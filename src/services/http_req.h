#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/prelude.h"
#include "engine/core/broadcast.h"
#include "engine/render/image.h"

namespace engine::http {
struct Request;
struct Response;
}  // namespace engine::http

namespace niu {

/// The endpoints of the API.
enum phpModule : int { PHP_USER = 1, PHP_PAYCENTER = 2, PHP_EXCHANGE = 3 };

/// The outcome of an API request.
struct httpRspMsg {
    bool ok = false;  ///< The API accepted the request; `data` is null otherwise.
    std::string tag;
    Json::Value data;
    int code = 0;         ///< The HTTP status.
    std::string error;    ///< Why the request did not get through.
    uint64_t number = 0;  ///< Of the request that it answers; 0 for none of this client's.
    /// The parameters of that request as they were sent, for a handler that must know what was asked, also
    /// when the screen that asked is gone.
    Json::Value asked;
    /// The user id of the player whom the request was signed for: what its reply leaves belongs to them.
    int askedBy = 0;
    /// The account that the request concerns, such as a change of the login password: that of the login
    /// stored on this device when it was asked for. When that login has none, as a guest's, it is the account
    /// that an earlier request which it waited for set, such as a binding; else empty.
    std::string askedByAccount;

    /// Whether this is an accepted reply to that method.
    bool is(std::string_view method) const { return ok && tag == method; }
    /// The "result" of the data, which most methods answer with.
    int result(int missing = 0) const { return json::getInt(data, "result", missing); }
    /// Whether the method did what was asked, which all of them report alike.
    bool done() const { return result() == 1; }
};

/// A downloaded picture.
struct httpRspImg {
    std::string tag;
    ImagePtr image;
};

/// The server answered, whether it accepted the request or not.
inline constexpr Broadcast<const httpRspMsg> kHttpReply{"notify_http_rsp"};
/// The request did not get through.
inline constexpr Broadcast<const httpRspMsg> kHttpError{"notify_http_rsp_error"};
inline constexpr Broadcast<const httpRspImg> kHttpImage{"notify_http_rsp_img"};
/// Right after `kHttpReply`: an accepted reply that no screen which asked for it took, as it is gone or no
/// longer listens. Nobody has acted on it for the player then.
inline constexpr Broadcast<const httpRspMsg> kOrphanedReply{"notify_http_rsp_orphaned"};

/// The methods of earlier requests that a request must wait for, because what it asks of the server, or what
/// its reply means on screen, depends on their outcome.
struct Awaiting {
    std::vector<std::string> methods;
};
template <class... Methods>
Awaiting after(const Methods&... methods) {
    return {{std::string(methods)...}};
}

/// The client of the operator's API. It signs and posts requests, and broadcasts each reply under the tag of
/// its request, in a later frame.
class httpReq {
public:
    httpReq();
    ~httpReq();
    static httpReq* getInstance();

    /// The build's ids, as the host reported them when the client was created.
    const int cid;
    const int pid;
    /// Shows why the API refused a request; set at launch.
    std::function<void(const std::string& text)> showToast = [](auto&) {};

    /// Each request has a number, which its reply carries; 0 means that nothing was sent. An unknown module
    /// sends nothing.
    uint64_t requestWithParam(const std::string& tag, Json::Value param, phpModule module);
    /// The same, but the request goes out only once every earlier request with one of those tags has been
    /// answered or has failed, also when the caller is gone by then. It is signed now, so that it speaks for
    /// the player of now. Requests that concern the player's balances wait so for each other in any case.
    uint64_t requestAfter(const Awaiting& earlier, const std::string& tag, Json::Value param,
                          phpModule module);
    /// Broadcasts `kHttpImage`, or nothing when the address, the download or the picture is bad.
    void loadImg(const std::string& url, const std::string& tag);
    /// Sends the picture to the user API as a JPEG file; nothing happens when it cannot be saved as one.
    uint64_t upLoadImg(const std::string& tag, Json::Value param, const ImagePtr& picture,
                       const Awaiting& earlier = {});

    /// The request object: the parameters, and the fields that identify the player and the build.
    Json::Value addCommonData(Json::Value param) const;
    /// Adds the signature to a request object.
    static void encryptData(Json::Value& request);
    /// Turns the answer to a request into its broadcast.
    void reqFinished(uint64_t number, const std::string& tag, const http::Response& response) const;
    /// The broadcast of a request's outcome as far as it is known before the answer: its tag and number, and
    /// what it asked and for whom while it is on its way.
    httpRspMsg replyFor(uint64_t number, const std::string& tag) const;
    /// The number of the latest request with that tag, answered or not; 0 for none.
    uint64_t latest(std::string_view tag) const;
    /// Whether a request with one of those tags has not been answered yet, sent or not.
    bool awaitsAnswer(std::span<const std::string_view> tags) const;
    /// The account that the accepted answer to that request set: it becomes the account of the requests that
    /// waited for it and knew none (`httpRspMsg::askedByAccount`).
    void accountSetBy(uint64_t answered, const std::string& account);

private:
    /// A request that has not been answered yet, sent or not.
    struct Pending {
        std::string tag;
        std::vector<std::string> awaited;
        std::unique_ptr<http::Request> unsent;  // Null once it is on its way.
        Json::Value asked;
        int askedBy = 0;
        std::string askedByAccount;
        /// The numbers of the earlier requests with the awaited tags that were on their way when it was
        /// asked.
        std::vector<uint64_t> waitsFor;
    };

    std::string signedText(Json::Value param) const;
    uint64_t send(const Awaiting& earlier, const std::string& tag, Json::Value asked, http::Request request);
    /// Sends what waits for nothing earlier any more.
    void sendWhatIsFree();
    bool waitsForEarlier(std::map<uint64_t, Pending>::const_iterator request) const;

    std::map<uint64_t, Pending> pending_;  // In the order they were asked for.
    std::map<std::string, uint64_t, std::less<>> latest_;
    uint64_t lastNumber_ = 0;
};

/// The requests whose answers one screen acts on: those that it asked for, and those asked for on its
/// behalf, by a popup on it or by the shop model. A reply to any other request, such as one that an earlier
/// visit of the same screen asked for, is not its business. A reply that no screen which asked for it takes
/// is orphaned (`kOrphanedReply`).
class Awaited {
public:
    Awaited() = default;
    Awaited(const Awaited&) = delete;
    Awaited& operator=(const Awaited&) = delete;

    /// Who asked for a request.
    enum class Asker { This, Another };

    /// Calls an API method for this screen, as `niu::callApi` does.
    uint64_t callApi(const std::string& method, Json::Value params = json::object(),
                     phpModule module = PHP_USER);
    uint64_t callApi(const Awaiting& earlier, const std::string& method, Json::Value params = json::object(),
                     phpModule module = PHP_USER);
    /// A request whose answer this screen acts on, though it was made elsewhere. Nothing for 0.
    void expect(uint64_t number, Asker asker = Asker::This);
    /// Whether the reply answers one of them. The screen calls it as it hears the reply. The numbers are
    /// kept for the screen's life: a few for each tap or hand.
    bool take(const httpRspMsg& reply);

private:
    std::map<uint64_t, Asker> numbers_;
};

/// Calls an API method, whose name is also the tag of the reply, and gives the number of the request. Screens
/// call it through their own `callApi`, which lets their answers come to them (`Awaited`).
///
///     callApi("Bank.saveMoney", json::object({{"money", 500.0}}));
///
/// Amounts of coins are passed as doubles. Unsigned numbers and flags are sent, but not signed.
uint64_t callApi(const std::string& method, Json::Value params = json::object(), phpModule module = PHP_USER);
/// Calls it once the earlier requests of those methods have been answered.
///
///     callApi(after("Slots.bet", "Slots.changeCard"), "Slots.settlement");
uint64_t callApi(const Awaiting& earlier, const std::string& method, Json::Value params = json::object(),
                 phpModule module = PHP_USER);

/// Percent-encoding as for a form, with "+" for a space.
std::string UrlEncode(const std::string& text);
/// The capital hexadecimal digit of a number from 0 to 15.
char ToHex(unsigned char digit);

}  // namespace niu
