#include "shop/warehouse.h"

#include "app/broadcasts.h"
#include "app/myinfo.h"
#include "services/audio_manage.h"
#include "shop/reply_effects.h"
#include "shop/set_password.h"
#include "shop/vip_purchase.h"
#include "ui/alert_view.h"
#include "ui/forms.h"
#include "ui/loading.h"
#include "ui/tab_pair.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kSaveMoney[] = "Bank.saveMoney";
constexpr char kGetMoney[] = "Bank.getMoney";
constexpr char kDepositFailed[] = "存金币失败，请重试";
constexpr char kWithdrawalFailed[] = "取金币失败，请确认输入金额或密码正确后重试";
constexpr size_t kLongestEntry = 20;
/// Amounts travel as doubles, which hold no larger whole number exactly.
constexpr int64_t kLargestAmount = int64_t{1} << 53;

enum DepositResult { kDeposited = 1, kVipExpired = -1, kNotIdle = -3, kDepositByBanker = -4 };
enum WithdrawalRefusal { kBetting = -2, kWithdrawalByBanker = -3 };

EditBox* addEntry(Widget* page, std::string_view placeholder, float depth) {
    return place(page, editBox("bxx4_n.png", placeholder, kLongestEntry), Anchor::Top, {0, -depth});
}

/// The request's parameters with the amount typed in, or nothing when the amount cannot be asked for.
std::optional<Json::Value> withAmount(const EditBox& entry, const char* failure, Json::Value params) {
    playClick();
    const int64_t amount = leadingNumber(entry.text());
    if (amount <= 0) {
        toast("钱数必须大于0");
        return std::nullopt;
    }
    if (amount > kLargestAmount) {
        toast(failure);
        return std::nullopt;
    }
    params["money"] = static_cast<double>(amount);
    return params;
}

void updateMoney(const Json::Value& data) {
    takeSafeBalances(data);
    post(kUpdateMyInfo);
}

}  // namespace

bool warehouse::showIfEntitled() {
    if (me().vip == 1 && me().bankPasswordSet == 0) {
        setPassword::show();
    } else if (me().bankPasswordSet == 1) {
        show();
    } else {
        return false;
    }
    return true;
}

void warehouse::showOrOfferVip() {
    if (showIfEntitled()) return;
    question([] { buyVIPOk(); })
        ->show(formatted("需要VIP用户才能使用仓库，是否花费%d金币开启%d天VIP?", me().vipPrice,
                         me().vipPriceDays));
}

warehouse::warehouse() {
    initWithBlack();
    Sprite* panel = addPanel("baoxx50_n.png", withClick(close), kFormCloseInset);
    addTabs(panel, "存储金币", "取出金币", [this](TabPair::Side side) {
        playClick();
        showPage(side);
    });
    pages_ = {addPage(panel), addPage(panel)};
    buildDepositPage(pages_[TabPair::kLeft].body);
    buildWithdrawPage(pages_[TabPair::kRight].body);
    showPage(TabPair::kLeft);
    showBalances();
    observe(kUpdateMyInfo, &warehouse::showBalances);
}

warehouse::Page warehouse::addPage(Sprite* panel) {
    Widget* body = addTabPage(panel, "baoxx51_n.png");
    const auto addBalance = [body](Anchor corner, float inset) {
        return place(body, label("", 28, kAmber)->fitWidth(body->width() / 2 - 50), corner, {inset, -32});
    };
    return {body, addBalance(Anchor::TopLeft, 45), addBalance(Anchor::TopRight, -45)};
}

void warehouse::buildDepositPage(Widget* body) {
    depositAmount_ = addEntry(body, "请输入存储金币数", 160)->mode(EditBox::Mode::Numeric);
    place(body, button("bxx2_n.png", "bxx2_s.png")->onTap([this] { deposit(); }), Anchor::Bottom, {0, 80});
}

void warehouse::buildWithdrawPage(Widget* body) {
    withdrawAmount_ = addEntry(body, "请输入取金币数", 100)->mode(EditBox::Mode::Numeric);
    password_ = addEntry(body, "请输入仓库密码", 220)->masked();
    place(body, button("bxx3_n.png", "bxx3_s.png")->onTap([this] { withdraw(); }), Anchor::Bottom, {0, 40});
}

void warehouse::showPage(size_t index) {
    for (size_t i = 0; i < pages_.size(); ++i) pages_[i].body->setEnabled(i == index);
}

void warehouse::showBalances() {
    for (const Page& page : pages_) {
        page.inHand->setText(formatted("携带金币:%lld", me().coins));
        page.inSafe->setText(formatted("仓库金币:%lld", me().safeMoney));
    }
}

void warehouse::deposit() {
    if (auto params = withAmount(*depositAmount_, kDepositFailed, json::object()))
        callApi(kSaveMoney, std::move(*params));
}

void warehouse::withdraw() {
    if (auto params =
            withAmount(*withdrawAmount_, kWithdrawalFailed, json::object({{"bankPWD", password_->text()}})))
        callApi(kGetMoney, std::move(*params));
}

void warehouse::httpReqSuccess(const httpRspMsg& reply) {
    Loading::remove();
    if (reply.is(kSaveMoney)) onDeposited(reply);
    if (reply.is(kGetMoney)) onWithdrawn(reply);
    if (reply.is(kBuyVipMethod)) settleVipPurchase(reply);
}

void warehouse::onDeposited(const httpRspMsg& reply) {
    switch (reply.result()) {
        case kDeposited:
            depositAmount_->setText("");
            updateMoney(reply.data);
            return toast("存金币成功");
        case kVipExpired:
            return question([this] { expect(buyVIPOk()); })->show("您的vip期限已过期，是否继续购买?", this);
        case kNotIdle: return toast("非空闲时间无法存入金币");
        case kDepositByBanker: return toast("您是荘家不能保险箱操作");
        default: return toast(kDepositFailed);
    }
}

void warehouse::onWithdrawn(const httpRspMsg& reply) {
    if (reply.done()) {
        withdrawAmount_->setText("");
        password_->setText("");
        updateMoney(reply.data);
        return toast("取金币成功");
    }
    // Unlike every other method, this one gives its reason under "data".
    switch (json::getInt(reply.data, "data")) {
        case kWithdrawalByBanker: return toast("您是荘家不能进行保险箱操作");
        case kBetting: return toast("下注状态不能取金币");
        default: return toast(kWithdrawalFailed);
    }
}

}  // namespace niu
