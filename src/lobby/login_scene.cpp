#include "lobby/login_scene.h"

#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "lobby/sign_in_reply.h"
#include "net/udp_message.h"
#include "panels/lo_re_view.h"
#include "services/device_params.h"
#include "services/qq_login.h"
#include "services/sign_ins.h"
#include "ui/alert_view.h"
#include "ui/loading.h"
#include "ui/quitting.h"
#include "ui/transitions.h"

namespace niu {
namespace {

enum ButtonTag { kAccountTag = 1, kRegisterTag = 2, kGuestTag = 3, kQQTag = 4 };

// The QQ sign-in works, but the board does not offer it.
constexpr bool kOffersQQ = false;

constexpr char kIssuedAccount[] = "Register.issuedAccount";

void openAccountForm() {
    loReView::show(loReView::kSignIn);
    UdpMessage::sendAction("login_vostrel");
}

void openRegistrationForm() {
    loReView::show(loReView::kRegister);
    UdpMessage::sendAction("login_register");
}

/// The parameters of the sign-in.
Json::Value signInAsGuest() {
    Loading::show("正在登录中...");
    globals().saveLoginType(kLoginGuest);
    me().sid = kLoginGuest;
    return guestParams();
}

void signInWithQQ() {
    me().sid = kLoginQQ;
    askQQSignIn("");
    globals().saveLoginType(kLoginQQ);
    UdpMessage::sendAction("login_qq");
}

}  // namespace

void loginScene::showUI() {
    const auto choice = [this](Button* face, int tag) {
        return face->tagged(tag)->onTap(this, &loginScene::buttonClicked);
    };
    place(this, sprite("dlu1_n.jpg"), Anchor::Centre, {}, {.z = -1});
    put(this, sprite("dlu122_n.png"), screenAt({0.25, 0.55}))->setScale(globals().layoutScale);

    Sprite* panel = place(this, sprite("dlu3_n.png"), Anchor::TopRight, {-60, 0});
    put(this, choice(button("dlu7_n.png", "dlu7_s.png"), kRegisterTag), panel->bounds().at(Anchor::Bottom),
        Anchor::Top);
    LinearBox* choices = place(panel, column({panel->width(), 0.45f * panel->height()}));
    choices->append(choice(button("an0_n.png", "an0_s.png")->caption("dan1_n.png"), kGuestTag),
                    {.top = 16, .bottom = 10});
    choices->append(choice(button("an2_n.png", "an2_s.png")->caption("dan2_n.png"), kAccountTag),
                    {.bottom = 10});
    Button* qq = choice(button("an2_n.png", "an2_s.png")->caption("dan3_n.png"), kQQTag);
    if (kOffersQQ) choices->append(qq);
}

void loginScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    // Such as the automatic sign-in of the loading scene, which gave up waiting for it.
    expect(newestSignInRequest());
    Json::Value params = deviceParams();
    params["uuid"] = localInfo::getUUID();
    callApi(kIssuedAccount, std::move(params));
}

void loginScene::buttonClicked(Widget* sender) {
    switch (sender->tag()) {
        case kAccountTag: return openAccountForm();
        case kRegisterTag: return openRegistrationForm();
        case kGuestTag:
            callApi(kGuestSignIn, signInAsGuest());
            UdpMessage::sendAction("login_fast_start");
            return;
        case kQQTag: return signInWithQQ();
    }
}

void loginScene::httpReqSuccess(const httpRspMsg& reply) {
    // An overtaken sign-in does nothing: the busy indicator stays up for the newer one.
    if (isOvertakenSignIn(reply)) return;
    Loading::remove();
    if (!reply.done()) return;
    if (reply.is(kGuestSignIn) || reply.is(kAccountSignIn)) {
        myTransition::transitionRight(lobbyAfterSignIn(reply.data, false));
    } else if (reply.is(kIssuedAccount)) {
        globals().issuedAccount = json::getString(reply.data, "username");
        globals().issuedPassword = json::getString(reply.data, "password");
    }
}

void loginScene::httpReqError(const httpRspMsg& reply) {
    if (!isOvertakenSignIn(reply)) Loading::remove();
}

void loginScene::onKeyReleased(Key key) {
    if (key == Key::Back) question(exitGame, false)->showOne("您确定离开当前游戏");
}

void loginScene::exitGame() {
    UdpMessage::sendAction("exit_in_loginScene");
    quitOnceStored();
}

}  // namespace niu
