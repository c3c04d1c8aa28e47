/*
 * Asks for a new safe password twice and sends it once both entries agree. The waiting_ flag spans
 * the time from the request to its reply or error and blocks a second request meanwhile. Success
 * closes this popup and opens the warehouse.
 */
#include "shop/set_password.h"

#include "shop/reply_effects.h"
#include "shop/warehouse.h"
#include "ui/forms.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr size_t kLongestPassword = 12;

}  // namespace

setPassword::setPassword() {
    initWithBlack();
    Sprite* panel = addPanel("dlu8_n.png", close, kFormCloseInset);
    addTitleRibbon(panel, "title_safe_password.png");
    LinearBox* form = place(panel, column(panel->size() - Size{0, 72}), Anchor::Bottom);
    const auto addBox = [form](std::string_view placeholder) {
        return form->append(editBox("dlu9_n.png", placeholder, kLongestPassword)->masked(), {.bottom = 20});
    };
    password_ = addBox("请输入仓库密码");
    passwordAgain_ = addBox("请再次输入仓库密码");
    form->append(button("ann1_n.png", "ann1_s.png")->caption("wen1_n.png")->onTap([this] { submit(); }));
}

void setPassword::submit() {
    if (waiting_) return;
    const std::string password = password_->text();
    // Two empty boxes would match each other, so emptiness is tested on its own.
    if (password.empty() || password != passwordAgain_->text()) return toast("密码两次输入不一样");
    waiting_ = true;
    callApi(kSafePasswordMethod, json::object({{"bankPWD", password}}));
}

void setPassword::httpReqSuccess(const httpRspMsg& reply) {
    if (reply.tag != kSafePasswordMethod) return;
    // Released before the outcome is looked at, so that after a refusal the form can be submitted
    // again.
    waiting_ = false;
    if (!reply.ok) return;
    if (!reply.done()) return toast("设置失败，请重试");
    // Marks the password as set in the player's record before the warehouse opens.
    takeSafePassword();
    close();
    warehouse::show();
}

void setPassword::httpReqError(const httpRspMsg& reply) {
    if (reply.tag == kSafePasswordMethod) waiting_ = false;
}

}  // namespace niu
