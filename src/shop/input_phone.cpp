/*
 * Builds a popup with one phone number box and sends the number to one of two API methods, chosen
 * by the sign of mode_. The answer comes back to httpReqSuccess, which goes by the reply's tag and
 * closes the popup once the request is accepted.
 */
#include "shop/input_phone.h"

#include "shop/exchange_order.h"
#include "ui/forms.h"
#include "ui/loading.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kGetPassword[] = "Register.getPassword";
constexpr size_t kLongestNumber = 12;

const char* recoveryOutcome(int result) {
    switch (result) {
        case 1: return "获取成功，请注意短信信息";
        case -1: return "手机号输入不合法";
        case -2: return "找回次数超过当天限制";
        case -3: return "该号码没有绑定任何账号";
        default: return "获取失败";
    }
}

}  // namespace

inputphone::inputphone(int mode) : mode_(mode) {
    initWithBlack();
    Sprite* panel = addPanel("sj1_n.png", close, kFormCloseInset);
    addTitleRibbon(panel, isRecovery() ? "title_recovery.png" : "title_top_up.png");
    phone_ = editBox("dlu9_n.png", isRecovery() ? "请输入绑定的手机号码" : "请输入手机号码", kLongestNumber)
                 ->mode(EditBox::Mode::PhoneNumber);
    LinearBox* form = place(panel, column({phone_->width(), panel->height() - 80}), Anchor::Top, {0, -80});
    form->append(phone_.get(), {.bottom = 10});
    form->append(button("sj2_n.png", "sj2_s.png")->onTap([this] { submit(); }), {.top = 10});
}

void inputphone::submit() {
    // Any negative mode is a recovery; any other goes out as the good of the order, so mode 7
    // orders good 7.
    if (!isRecovery()) {
        // The exchange scene, on whose behalf this asks, handles the answer.
        callApi(kCreateExchangeOrder, exchangeOrder(mode_, json::object({{"phone", phone_->text()}})),
                PHP_EXCHANGE);
        return;
    }
    callApi(kGetPassword, json::object({{"phoneno", phone_->text()}}));
    Loading::show("正在找回密码...");
}

void inputphone::httpReqSuccess(const httpRspMsg& reply) {
    if (reply.tag != kGetPassword && reply.tag != kCreateExchangeOrder) return;
    if (reply.tag == kGetPassword) toast(recoveryOutcome(reply.result()));
    // A reply that is not done() leaves the popup open, so the number can be corrected and sent
    // again.
    if (reply.done()) close();
}

}  // namespace niu
