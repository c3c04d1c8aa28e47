/*
 * Builds the binding pages, sends what is typed there and answers each reply. A guest gets two
 * tabs, for a name or a phone number, and any other player the phone page alone. `mode_` decides
 * what the phone page holds and which request it sends: a guest's goes out as a binding with a
 * password, a member's as a plain phone number with its code. Replies are told apart by their
 * method, and each method has its own table of results.
 */
#include "panels/bind_phone.h"

#include "app/broadcasts.h"
#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "panels/panel_kit.h"
#include "shop/reply_effects.h"
#include "ui/tab_pair.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kGetCode[] = "Register.getIdcode";
constexpr char kBindMember[] = "Register.userNameBinding";
constexpr char kIncomplete[] = "账号密码不能为空";
constexpr char kWell[] = "bxx4_n.png";
constexpr size_t kLongestNumber = 12;
constexpr size_t kShortestPhone = 11;

// The same number means different things from one request to the next: 0 is a phone in use here
// but a plain failure for a guest's binding, and -2 is a wrong code for a member but an empty
// field for a guest. Only 1 is success in all three.
enum CodeResult { kCodeSent = 1, kPhoneInUse = 0 };
enum MemberResult { kPhoneBound = 1, kBadPhone = -1, kBadCode = -2 };
enum GuestResult {
    kBound = 1,
    kFailed = 0,
    kDeviceBound = -1,
    kEmpty = -2,
    kBadName = -3,
    kTaken = -4,
    kWrongCode = -5,
};

// The fields with `{}` may be left out where a binding is written. `submitName` leaves out the
// phone and the code, `submitPhone` the username.
struct GuestBinding {
    BindingType type;
    std::string password;
    std::string username{};
    std::string phone{};
    std::string code{};
};

// Both kinds of binding send the same set of fields. Those that the kind does not use go out as
// empty strings, and `type` says which ones count.
Json::Value bindingParams(const GuestBinding& binding) {
    return json::object({{"type", binding.type},
                         {"os_version", localInfo::getOSVersion()},
                         {"device_no", localInfo::getDeviceNO()},
                         {"phoneno", binding.phone},
                         {"idcode", binding.code},
                         {"username", binding.username},
                         {"password", binding.password},
                         {"sitemid", me().sitemid}});
}

// The reply is taken in before the broadcast, so that whoever hears it finds the binding already
// applied. The reward shown is the one in the reply, not the one that the banner promised.
void adoptBinding(const httpRspMsg& reply) {
    takeBinding(reply);
    toast(formatted("恭喜您绑定成功，奖励%d金币", json::getInt(reply.data, "rewardMoney")));
    post(kUpdateMyInfo);
    bindPhone::close();
}

// The kind of binding is read from the reply and not from the page on show, as the player may have
// changed tabs since asking. It matters only for `kTaken`, and a result outside the table shows
// nothing.
void guestAnswered(const httpRspMsg& reply) {
    const int type = json::getInt(reply.data, "type");
    switch (reply.result()) {
        case kBound: return adoptBinding(reply);
        case kFailed: return toast("注册失败");
        case kDeviceBound: return toast("该设备已经绑定过");
        case kEmpty: return toast("用户名或密码为空");
        case kBadName: return toast("用户名不合法");
        case kWrongCode: return toast("验证码不正确");
        case kTaken:
            if (type == kByName) toast("用户名重复");
            if (type == kByPhone) toast("手机号重复");
    }
}

// `format` must hold exactly one `%d`, which takes the reward. The text is 120 narrower than the
// banner and kept to its right.
Sprite* rewardText(const char* format) {
    Sprite* banner = sprite("bind_reward.png");
    Label* text = label(formatted(format, globals().bingReward), 26, kCream);
    place(banner, text->area(banner->size() - Size{120, 0}, Align::Start, Align::Centre), Anchor::Right,
          {-16, 0});
    return banner;
}

Button* submitButton(std::function<void()> submit) {
    return button("ann1_n.png", "ann1_s.png")->caption("wen6_n.png")->onTap(std::move(submit));
}

}  // namespace

// The login kind, not `mode`, decides whether there are tabs. Either way `body_` must be set
// before a page is built, since `newPage` empties it and fills it again.
bindPhone::bindPhone(Mode mode) : mode_(mode) {
    initWithBlack();
    textDictionary.load("bind.plist");
    Sprite* panel = addPanel("ggao1_n.png", close, kFormCloseInset);
    if (me().sid != kLoginGuest) {
        body_ = addTitledContent(panel, "绑定手机", 38);
        showBindPhone();
        return;
    }
    // The callback builds on `body_`, which is set only after this call. The first page comes from
    // the call at the end.
    addTabs(panel, "绑定账号", "绑定手机",
            [this](TabPair::Side side) { side == TabPair::kLeft ? showBindNormal() : showBindPhone(); });
    body_ = addTabPage(panel, "sz1_n.png");
    showBindNormal();
}

// The old page leaves the screen, but the members still refer to its boxes until a page sets them
// anew. `topInset` is the strip left free above the column.
LinearBox* bindPhone::newPage(float topInset) {
    body_->removeAllChildren();
    return place(body_, column(body_->size() - Size{0, topInset}), Anchor::Bottom);
}

void bindPhone::showBindNormal() {
    const Margin gap{.bottom = 36};
    LinearBox* page = newPage(40);
    page->append(rewardText("您使用的是游客账号，存在丢失风险，请绑定一个账号，成功后将获得%d金币的奖励"),
                 gap);
    account_ = page->append(editBox(kWell, kAccountRuleHint, kLongestAccount), gap);
    password_ = page->append(editBox(kWell, "请输入密码", kLongestPassword)->masked(), gap);
    page->append(submitButton([this] { submitName(); }));
}

void bindPhone::showBindPhone() {
    // Two tests are at work on this page: the mode decides on the password box and the spacing,
    // the login kind on the reward banner.
    const bool guestForm = mode_ == kGuest;
    // The guest form has one more box, so its rows stand closer, 16 apart instead of 36, and start
    // 26 from the top instead of 100.
    const Margin gap{.bottom = guestForm ? 16.0f : 36.0f};
    LinearBox* page = newPage(guestForm ? 26 : 100);
    if (me().sid == kLoginGuest)
        page->append(rewardText("绑定手机号后可以通过短信找回账号密码，账号更安全，绑定后将获得%d金币的奖励"),
                     gap);
    phone_ = page->append(editBox(kWell, textDictionary.localizedText("phonenum"), kLongestNumber), gap)
                 ->mode(EditBox::Mode::PhoneNumber);
    if (guestForm)
        password_ = page->append(
            editBox(kWell, textDictionary.localizedText("password"), kLongestPassword)->masked(), gap);
    page->append(codeRow(), gap);
    page->append(submitButton([this] { submitPhone(); }));
}

Node* bindPhone::codeRow() {
    // The line is as large as the well of the other boxes, so the code box and its button together
    // line up with the rows above.
    Box* line = box(Picture(kWell).size());
    code_ = place(line, editBox("nk5_n.png", textDictionary.localizedText("vcode"), kLongestNumber),
                  Anchor::Left);
    code_->mode(EditBox::Mode::Numeric);
    place(line, button("an4_n.png", "an4_s.png")->caption("wen16_n.png")->onTap([this] { requestCode(); }),
          Anchor::Right);
    return line;
}

void bindPhone::requestCode() {
    // A number under 11 characters is dropped without a word. As the box takes at most 12, only
    // lengths 11 and 12 go out.
    if (phone_->text().size() < kShortestPhone) return;
    callApi(kGetCode,
            json::object({{"type", mode_}, {"sitemid", me().sitemid}, {"phoneno", phone_->text()}}));
}

void bindPhone::submitName() {
    const GuestBinding binding{.type = kByName, .password = password_->text(), .username = account_->text()};
    if (binding.username.empty() || binding.password.empty()) return toast(kIncomplete);
    callApi(kBindingMethod, bindingParams(binding));
}

void bindPhone::submitPhone() {
    const std::string phone = phone_->text(), code = code_->text();
    // This branch must return before `password_` is read: a member's form has no such box, and the
    // pointer may be null. Empty fields are not stopped here, so the server's answer is what tells
    // the player.
    if (mode_ == kMember) {
        callApi(kBindMember, json::object({{"phoneno", phone}, {"idcode", code}, {"sitemid", me().sitemid}}));
        return;
    }
    if (phone.empty() || code.empty() || password_->text().empty()) return toast(kIncomplete);
    callApi(kBindingMethod,
            bindingParams({.type = kByPhone, .password = password_->text(), .phone = phone, .code = code}));
}

void bindPhone::httpReqSuccess(const httpRspMsg& reply) {
    if (reply.is(kGetCode)) codeAnswered(reply.result());
    if (reply.is(kBindingMethod)) guestAnswered(reply);
    if (reply.is(kBindMember)) phoneAnswered(reply.result());
}

// 0 has its own text, 1 reports the code as sent, and every other number reads as an error.
void bindPhone::codeAnswered(int result) {
    if (result == kPhoneInUse) return toast("该手机号已经被绑定了");
    toast(textDictionary.localizedText(result == kCodeSent ? "getvcodeOK" : "getvcodeError"));
}

// Only a result of 1 gets past the three tests. Unlike a guest's binding, this one leaves the
// popup open, with the number and the code emptied.
void bindPhone::phoneAnswered(int result) {
    if (result == kBadPhone) return toast(textDictionary.localizedText("phoneError"));
    if (result == kBadCode) return toast(textDictionary.localizedText("vcodeError"));
    if (result != kPhoneBound) return toast(textDictionary.localizedText("bindError"));
    if (phone_) {
        phone_->setText("");
        code_->setText("");
    }
    toast(textDictionary.localizedText("bindOK"));
}

}  // namespace niu
