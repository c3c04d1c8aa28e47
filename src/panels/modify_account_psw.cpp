#include "panels/modify_account_psw.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "panels/panel_kit.h"
#include "ui/toast.h"

namespace niu {
namespace {

enum Result { kChanged = 1, kWrongOldPassword = -1 };

}  // namespace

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
    return forLogin_ ? "Register.resetPassword" : "Bank.resetPassword";
}

void modifyAccountPsw::submit() {
    if (sent_) return;
    const std::string password = new_->text();
    if (password.empty() || password != newAgain_->text())
        return toast(textDictionary.localizedText("pswInputError"));
    sent_ = password;
    if (forLogin_) {
        callApi(method(),
                json::object(
                    {{"oldpassword", old_->text()}, {"newpassword", password}, {"sitemid", me().sitemid}}));
    } else {
        callApi(method(), json::object({{"oldPWD", old_->text()}, {"newPWD", password}}));
    }
}

void modifyAccountPsw::httpReqSuccess(const httpRspMsg& reply) {
    if (reply.tag != method()) return;
    const auto password = std::exchange(sent_, std::nullopt);
    if (!reply.ok || !password) return;
    if (reply.result() != kChanged) {
        const bool wrongOld = forLogin_ && reply.result() == kWrongOldPassword;
        return toast(textDictionary.localizedText(wrongOld ? "oldpswError" : "modifyError"));
    }
    if (forLogin_) globals().saveLoginPwd(*password);
    for (EditBox* entry : {old_, new_, newAgain_}) entry->setText("");
    toast(textDictionary.localizedText("modifyOK"));
}

void modifyAccountPsw::httpReqError(const httpRspMsg& reply) {
    if (reply.tag == method()) sent_.reset();
}

}  // namespace niu
