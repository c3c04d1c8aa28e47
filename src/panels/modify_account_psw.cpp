/*
 * Takes the old password and the new one twice, and sends the change for either the login or the
 * safe. `forLogin_` is fixed at construction and picks the title, the method and the names of the
 * request's fields. `asking_` lets one change through at a time: `submit` sets it, and the reply
 * or the failure of that same method clears it.
 */
#include "panels/modify_account_psw.h"

#include "app/myinfo.h"
#include "panels/panel_kit.h"
#include "shop/reply_effects.h"
#include "ui/toast.h"

namespace niu {
namespace {

enum Result { kChanged = 1, kWrongOldPassword = -1 };

}  // namespace

// Any mode other than `kLoginPassword` means the safe.
modifyAccountPsw::modifyAccountPsw(int mode) : forLogin_(mode == kLoginPassword) {
    initWithBlack();
    textDictionary.load("pwd.plist");
    Sprite* panel = addPanel("ggao1_n.png", close, kFormCloseInset);
    Sprite* body =
        forLogin_ ? addTitledContent(panel, "修改密码", 38) : addTitledContent(panel, "修改仓库密码", 34);
    LinearBox* form = place(body, column(body->size()));
    const auto addBox = [&](const char* key) {
        return form->append(
            editBox("bxx4_n.png", textDictionary.localizedText(key), kLongestPassword)->masked(),
            {.top = 36});
    };
    old_ = addBox("old");
    new_ = addBox("new");
    newAgain_ = addBox("newagain");
    form->append(button("ann1_n.png", "ann1_s.png")->caption("wen7_n.png")->onTap([this] { submit(); }),
                 {.top = 50});
}

const char* modifyAccountPsw::method() const {
    return forLogin_ ? kPasswordMethod : "Bank.resetPassword";
}

void modifyAccountPsw::submit() {
    // Further taps do nothing until the change on its way is answered.
    if (asking_) return;
    const std::string password = new_->text();
    // Only the new password is checked here, for being empty or typed differently the second time.
    // The old one is left to the server.
    if (password.empty() || password != newAgain_->text())
        return toast(textDictionary.localizedText("pswInputError"));
    asking_ = true;
    if (forLogin_) {
        // After an earlier change or a binding that is still on its way, which the server must meet first,
        // as both set the login password: the one that it takes last is then the one that the device stores.
        callApi(after(kPasswordMethod, kBindingMethod), method(),
                json::object(
                    {{"oldpassword", old_->text()}, {"newpassword", password}, {"sitemid", me().sitemid}}));
    } else {
        callApi(method(), json::object({{"oldPWD", old_->text()}, {"newPWD", password}}));
    }
}

void modifyAccountPsw::httpReqSuccess(const httpRspMsg& reply) {
    // The order counts. The tag is tested first, so another method's reply leaves `asking_` set.
    // The exchange then clears it before `ok` is looked at, so a failed reply also lets the player
    // try again.
    if (reply.tag != method() || !std::exchange(asking_, false) || !reply.ok) return;
    if (reply.result() != kChanged) {
        // -1 has a text of its own for the login password only; for the safe it reads as a general
        // failure.
        const bool wrongOld = forLogin_ && reply.result() == kWrongOldPassword;
        return toast(textDictionary.localizedText(wrongOld ? "oldpswError" : "modifyError"));
    }
    // The new password comes by way of the reply, as the boxes may have been edited since.
    if (forLogin_) takeNewPassword(reply);
    for (EditBox* entry : {old_, new_, newAgain_}) entry->setText("");
    toast(textDictionary.localizedText("modifyOK"));
}

void modifyAccountPsw::httpReqError(const httpRspMsg& reply) {
    if (reply.tag == method()) asking_ = false;
}

}  // namespace niu
