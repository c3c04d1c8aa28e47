/*
 * Starts a QQ sign-in through the host, and turns the host's answer into an account sign-in at the
 * API with the openid as the account's id. Asking is noted before the host is called, and an
 * answer that does not match the latest ask is dropped before anything is stored or shown.
 */
#include "services/qq_login.h"

#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "engine/core/immortal.h"
#include "services/device_params.h"
#include "services/http_req.h"
#include "services/sign_ins.h"

namespace niu {

QQLoginHooks& qqLoginHooks() {
    return immortal<QQLoginHooks>();
}

void askQQSignIn(const std::string& storedAnswer) {
    noteQQSignInAsked();
    localInfo::loginQQ(storedAnswer);
}

void onQQAnswer(const std::string& text) {
    // The player has asked for another sign-in since, which this one must not undo.
    if (!takeQQSignInAnswer()) return;
    const Json::Value answer = json::parseObject(text).value_or(Json::Value());
    const std::string openid = json::getString(answer, "openid");
    if (openid.empty()) {
        qqLoginHooks().removeBusy();
        globals().saveLoginType(kLoginNone);
        qqLoginHooks().showToast("登录失败");
        return;
    }
    // Stored only once an openid is there, so a failed answer does not replace the stored one.
    globals().saveAndroidQQInfo(text);
    qqLoginHooks().showBusy("登录游戏中...");

    Json::Value params = deviceParams();
    params["mnick"] = localInfo::removePlus(json::getString(answer, "nickname"));
    params["siteurl"] = json::getString(answer, "figureurl_qq_1");
    // A gender that is missing or has another value counts as female.
    params["sex"] = json::getString(answer, "gender") == "男" ? kMale : kFemale;
    params["sitemid"] = openid;
    params["mobileOperator"] = localInfo::getMobileOperator();
    qqLoginHooks().forScene(callApi(kAccountSignIn, std::move(params)));
}

}  // namespace niu
