/*
 * Builds the settings list from small row helpers and wires each link to what it opens. The
 * constructor loads the texts, makes the list and appends four groups in order: help, account,
 * volumes and legal. Rows that lead to another popup or scene go through handOver, which reports
 * the tap, opens the target and closes the hub; the legal pages go through openPage, which doesn't
 * close it. The volumes are saved when the hub is left.
 */
#include "panels/setting_view.h"

#include "app/local_info.h"
#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/udp_message.h"
#include "panels/bind_phone.h"
#include "panels/feedback.h"
#include "panels/help.h"
#include "panels/modify_account_psw.h"
#include "panels/panel_kit.h"
#include "panels/volume_sliders.h"
#include "services/audio_manage.h"
#include "ui/navigation.h"

namespace niu {
namespace {

using Tap = std::function<void()>;

constexpr char kRow[] = "bxx4_n.png";
constexpr float kRowInset = 20;
constexpr float kTitleHeight = 48;

Label* rowText(std::string_view text, Color color = kHintColor) {
    return label(text, 30, color);
}

// The dot is a child of the text, just past its right end, so it moves with the text when a row
// places it.
Label* withRedDot(Label* text, bool shown) {
    if (shown) put(text, sprite("gd8_n.png"), {text->width() + 10, text->height() - 4})->setScale(0.8f);
    return text;
}

// The row itself takes no tap; a control such as a slider or button does its own work.
Sprite* plainRow(Label* text, Node* control = nullptr, float controlInset = kRowInset) {
    Sprite* well = sprite(kRow);
    place(well, text, Anchor::Left, {kRowInset, 0});
    if (control) place(well, control, Anchor::Right, {-controlInset, 0});
    return well;
}

// The whole row is the button, and the picture at its right end has no tap of its own.
Button* linkRow(Label* text, Tap tap) {
    Button* well = button(kRow)->onTap(withClick(std::move(tap)));
    place(well, text, Anchor::Left, {kRowInset, 0});
    place(well, sprite("grxx7_n.png"), Anchor::Right, {-kRowInset, 0});
    return well;
}

/// A section's title above its first row. With a `tap` the title can be tapped too.
Node* section(std::string_view title, Node* firstRow, Tap tap = {}) {
    // The group is the row's size with 48 more in height: a row 80 high makes a group of 128, with
    // the heading at its top and the row at its bottom.
    const Size size = firstRow->size() + Size{0, kTitleHeight};
    Widget* group = box(size);
    if (tap) group = tapArea(size)->onTap(withClick(std::move(tap)));
    Sprite* band = place(group, sprite("settings_heading.png"), Anchor::TopLeft);
    place(band, label(title, 30, kBrown), Anchor::Left, {42, 1});
    place(group, firstRow, Anchor::Bottom);
    return group;
}

/// Leaves the hub for another popup or scene.
Tap handOver(const char* report, Tap next) {
    // Closing comes last because this closure is held by a button of the hub: report and next must
    // be used before the hub goes.
    return [report, next = std::move(next)] {
        UdpMessage::sendAction(report);
        next();
        settingView::close();
    };
}

Tap openPage(std::string (myinfo::*address)() const) {
    // The address is read from the player's record at the tap, not when the list is built.
    return [address] { localInfo::openURLInGame((me().*address)()); };
}

void addVolumeRows(ListView* list) {
    constexpr float kSliderInset = 50;
    list->append(section("音乐与音效", plainRow(rowText("音乐"), musicSlider(), kSliderInset)));
    list->append(plainRow(rowText("音效"), effectSlider(), kSliderInset));
}

void addLegalRows(ListView* list) {
    // One action serves both the section's title and its first row.
    const Tap privacy = openPage(&myinfo::getPrivacyPolicy);
    list->append(section("其他", linkRow(rowText("隐私策略"), privacy), privacy));
    list->append(linkRow(rowText("服务协议"), openPage(&myinfo::getGameServiceAgreement)));
    list->append(linkRow(rowText("金币声明"), openPage(&myinfo::getChipStatement)));
    list->append(plainRow(rowText(formatted("当前版本:%s", localInfo::getGameVersion()))));
}

}  // namespace

settingView::settingView() {
    initWithBlack();
    // Loaded before the rows are made, since addHelpRows and addAccountRows look their texts up in
    // it.
    textDictionary.load("set.plist");
    Sprite* body = addTitledContent(addPanel("ggao1_n.png", withClick(close)), "设置");
    const Size listSize{Picture(kRow).width(), body->height() - 20};
    auto* list = place(body, make<ListView>(Direction::Vertical, listSize, 10));
    list->append(box({0, 10}));  // The last row in sight is cut off, which shows that the list goes on.
    addHelpRows(list);
    addAccountRows(list);
    addVolumeRows(list);
    addLegalRows(list);
}

void settingView::addHelpRows(ListView* list) {
    Label* feedbackText =
        withRedDot(rowText(textDictionary.localizedText("feedback")), globals().feedbackDot);
    list->append(section(textDictionary.localizedText("feedbackhelp"),
                         linkRow(feedbackText, handOver("setting_feedback", feedback::show))));
    list->append(
        linkRow(rowText(textDictionary.localizedText("help")), handOver("setting_help", help::show)));
}

void settingView::addAccountRows(ListView* list) {
    Button* switchAccount = button("an8_n.png", "an8_s.png")->caption("wen19_n.png");
    switchAccount->onTap(withClick(handOver("setting_switch", returnToSignIn)));
    const std::string name = me().account.empty() ? textDictionary.localizedText("guest") : me().account;
    Label* account = label(textDictionary.localizedText("account") + name, 26, kHintColor)->fitWidth(530);
    list->append(section(textDictionary.localizedText("personaccount"), plainRow(account, switchAccount)));

    // The reward wording, cream colour and red dot need both a guest and cardOpen at 1, while the
    // bindPhone mode depends on the guest alone. A guest with cardOpen at 0 sees the plain 绑定手机
    // and still opens kGuest.
    const bool guest = me().sid == kLoginGuest;
    const bool rewarded = guest && globals().cardOpen == 1;
    Label* binding =
        withRedDot(rewarded ? rowText("账号绑定(有奖领)", kCream) : rowText("绑定手机"), rewarded);
    const auto mode = guest ? bindPhone::kGuest : bindPhone::kMember;
    list->append(linkRow(binding, handOver("setting_bindphone", [mode] { bindPhone::show(mode); })));

    list->append(linkRow(
        rowText(textDictionary.localizedText("accountpsd")),
        handOver("setting_modify_psw", [] { modifyAccountPsw::show(modifyAccountPsw::kLoginPassword); })));
    list->append(linkRow(
        rowText(textDictionary.localizedText("warehousepsd")),
        handOver("setting_modify_whpsw", [] { modifyAccountPsw::show(modifyAccountPsw::kSafePassword); })));
}

// Saves on the way out, whether by the close button or by a row that hands over.
void settingView::onExit() {
    audioManage::saveEffectAndMusicVolume();
}

}  // namespace niu
