/*
 * One form serves both signing in and registering, and `mode_` picks its pictures, hints and
 * prefilled text. Signing in sends the request at once. Registering first sends the registration
 * and keeps the login in `registrations_`; when the reply accepts it, that same login is signed in
 * and the form closes.
 */
#include "panels/lo_re_view.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "panels/panel_kit.h"
#include "services/device_params.h"
#include "shop/input_phone.h"
#include "ui/loading.h"
#include "ui/toast.h"

namespace niu {
namespace {

enum RegisterResult {
    kRegistered = 1,
    kFailed = 0,
    kEmpty = -1,
    kBadName = -2,
    kBadNickname = -3,
    kTooManyToday = -4,
};

const char* refusalText(int result) {
    // Reached only for a result other than 1. Any number without a case of its own, such as -5 or
    // 2, reads as a name that is already registered.
    switch (result) {
        case kFailed: return "注册失败";
        case kEmpty: return "用户名或密码为空";
        case kBadName: return "用户名不合法";
        case kBadNickname: return "昵称不合法";
        case kTooManyToday: return "设备注册量超过当天限制";
        default: return "用户名已被注册";
    }
}

EditBox* amberBox(std::string_view placeholder, size_t maxLength, float fontSize) {
    const Picture well = "dlu9_n.png";
    return make<EditBox>(well, well.size(), fontSize, kAmber)
        ->placeholder(placeholder, kHintColor)
        ->maxLength(maxLength);
}

void findPwdBackBtnClicked() {
    inputphone::show(inputphone::kRecoverPassword);
}

}  // namespace

// Sign-in and registration both start from these fields; `submit` adds the device token for a
// registration.
Json::Value loReView::Login::params() const {
    Json::Value all = signInParams();
    all["username"] = account;
    all["password"] = password;
    return all;
}

loReView::loReView(Mode mode) : mode_(mode) {
    initWithBlack();
    const bool signingIn = mode == kSignIn;
    Sprite* panel = addPanel("dlu8_n.png", close, kFormCloseInset);
    addTitleRibbon(panel, signingIn ? "title_sign_in.png" : "title_register.png");

    LinearBox* form = place(panel, column(panel->size() - Size{0, 72}), Anchor::Bottom);
    account_ = form->append(amberBox(signingIn ? "请输入账号" : kAccountRuleHint, kLongestAccount, 28));
    password_ =
        form->append(amberBox("请输入密码", kLongestPassword, 32)->masked(), {.top = 16, .bottom = 24});
    Button* confirm = signingIn ? button("dlu10_n.png", "dlu10_s.png") : button("dlu11_n.png", "dlu11_s.png");
    form->append(confirm->onTap([this] { submit(); }));
    if (signingIn) {
        Button* recover = button("dlu97_n.png")->onTap(findPwdBackBtnClicked);
        // The recover button lies inside the password box, so its width is kept free of text.
        password_->reserveRight(place(password_, recover, Anchor::Right, {-8, 0})->width());
    }
    prefill();
}

// Signing in offers the last login if it was by account or phone, and registering offers the
// issued account if there is one. In all other cases the boxes stay empty.
void loReView::prefill() {
    const int lastKind = globals().getLastLoginType();
    if (mode_ == kSignIn && (lastKind == kLoginAccount || lastKind == kLoginPhone)) {
        account_->setText(globals().getLastLoginAccount());
        password_->setText(globals().getLastLoginPwd());
    } else if (mode_ == kRegister && !globals().issuedAccount.empty()) {
        account_->setText(globals().issuedAccount);
        password_->setText(globals().issuedPassword);
    }
}

void loReView::submit() {
    const Login login{account_->text(), password_->text()};
    if (login.account.empty() || login.password.empty()) return toast("账号或密码输入不完整");
    // Set for both modes, and only once both fields are filled in, so an incomplete form leaves
    // the login kind alone.
    me().sid = kLoginAccount;
    if (mode_ == kSignIn) return signIn(login);

    Loading::show("注册中...");
    Json::Value params = login.params();
    params["deviceToken"] = globals().getDeviceToken();
    // The login is kept with the request, so what gets signed in later is what was registered,
    // whatever the boxes hold by then.
    registrations_.send(*this, std::move(params), login);
}

void loReView::signIn(const Login& login) {
    Loading::show("登录游戏中...");
    callApi(kAccountSignIn, login.params());
    // Stored as soon as the request is out, without waiting for its answer.
    storeLogin(kLoginAccount, login.account, login.password);
}

void loReView::httpReqSuccess(const httpRspMsg& reply) {
    const auto login = registrations_.settle(reply);
    // Nothing is settled when the reply belongs to another request, such as the sign-in itself.
    if (!login || !reply.ok) return;
    if (reply.result() != kRegistered) return toast(refusalText(reply.result()));
    signIn(*login);
    // The issued account is dropped after any successful registration, so the next registration
    // form does not offer it again.
    globals().issuedAccount.clear();
    globals().issuedPassword.clear();
    close();
}

}  // namespace niu
