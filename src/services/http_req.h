#pragma once

#include <functional>
#include <string>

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
    int code = 0;       ///< The HTTP status.
    std::string error;  ///< Why the request did not get through.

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

/// The client of the operator's API. It signs and posts requests, and broadcasts each reply under the tag of
/// its request, in a later frame.
class httpReq {
public:
    httpReq();
    static httpReq* getInstance();

    /// The build's ids, as the host reported them when the client was created.
    const int cid;
    const int pid;
    /// Shows why the API refused a request; set at launch.
    std::function<void(const std::string& text)> showToast = [](auto&) {};

    /// An unknown module sends nothing.
    void requestWithParam(const std::string& tag, Json::Value param, phpModule module);
    /// Broadcasts `kHttpImage`, or nothing when the address, the download or the picture is bad.
    void loadImg(const std::string& url, const std::string& tag);
    /// Sends the picture to the user API as a JPEG file; nothing happens when it cannot be saved as one.
    void upLoadImg(const std::string& tag, Json::Value param, const ImagePtr& picture);

    /// The request object: the parameters, and the fields that identify the player and the build.
    Json::Value addCommonData(Json::Value param) const;
    /// Adds the signature to a request object.
    static void encryptData(Json::Value& request);
    /// Turns the answer to a request into its broadcast.
    void reqFinished(const std::string& tag, const http::Response& response) const;

private:
    std::string signedText(Json::Value param) const;
    void send(const std::string& tag, http::Request request);
};

/// Calls an API method, whose name is also the tag of the reply.
///
///     callApi("Bank.saveMoney", json::object({{"money", 500.0}}));
///
/// Amounts of coins are passed as doubles. Unsigned numbers and flags are sent, but not signed.
void callApi(const std::string& method, Json::Value params = json::object(), phpModule module = PHP_USER);

/// Percent-encoding as for a form, with "+" for a space.
std::string UrlEncode(const std::string& text);
/// The capital hexadecimal digit of a number from 0 to 15.
char ToHex(unsigned char digit);

}  // namespace niu
