#include "lobby/loading_scene.h"

#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "lobby/login_scene.h"
#include "lobby/sign_in_reply.h"
#include "services/qq_login.h"
#include "services/sign_ins.h"
#include "ui/loading.h"

namespace niu {
namespace {

constexpr float kProgressSeconds = 0.02f;
constexpr float kPatienceSeconds = 15;
constexpr int kFullProgress = 100;
constexpr float kRunnerStart = -50;

Json::Value storedAccount(const char* nameKey) {
    Json::Value params = guestParams();
    params[nameKey] = globals().getLastLoginAccount();
    params["password"] = globals().getLastLoginPwd();
    return params;
}

}  // namespace

void loginLoadingScence::showUI() {
    place(this, sprite("jz1_n.jpg"));
    Sprite* logo = sprite("dlu122_n.png");
    place(this, logo, Anchor::Top, {0, -logo->height() / 5});
    Sprite* frame = place(this, sprite("jz2_n.png"), Anchor::Top, {0, -1.3f * logo->height()});
    progressBar = place(frame, make<LoadingBar>("jz3_n.png"));
    progressRunner = put(frame, spinner(), {kRunnerStart, 0}, Anchor::BottomLeft);
    progressStep = frame->width() / kFullProgress;
}

void loginLoadingScence::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    loginAuto();
    schedule(&loginLoadingScence::loginProgress, kProgressSeconds);
    scheduleOnce(&loginLoadingScence::ToLoginScene, kPatienceSeconds);
}

void loginLoadingScence::loginAuto() {
    me().sid = globals().getLastLoginType();
    switch (me().sid) {
        case kLoginGuest: callApi(kGuestSignIn, guestParams()); return;
        case kLoginAccount: callApi(kAccountSignIn, storedAccount("username")); return;
        case kLoginPhone: callApi(kAccountSignIn, storedAccount("phoneno")); return;
        case kLoginQQ: return askQQSignIn(globals().getAndroidQQInfo());
        default: return ToLoginScene();
    }
}

void loginLoadingScence::loginProgress() {
    if (progressCount >= kFullProgress) {
        progressCount = 0;
        return;
    }
    const auto percent = static_cast<float>(++progressCount);
    progressRunner->setPosition({kRunnerStart + percent * progressStep, 0});
    progressBar->setPercent(percent);
}

void loginLoadingScence::ToLoginScene() {
    director().replaceScene(loginScene::scene());
}

void loginLoadingScence::httpReqSuccess(const httpRspMsg& reply) {
    if (isOvertakenSignIn(reply)) return;
    if (!reply.ok) return ToLoginScene();
    if (!reply.is(kGuestSignIn) && !reply.is(kAccountSignIn)) return;
    if (!reply.done()) return ToLoginScene();
    // A frame takes its answers before its timers, and the last change of scene asked for wins: a hand-over
    // due in the frame of the answer would replace the lobby.
    unschedule(&loginLoadingScence::ToLoginScene);
    director().replaceScene(lobbyAfterSignIn(reply.data, reply.is(kGuestSignIn)));
}

}  // namespace niu
