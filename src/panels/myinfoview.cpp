/*
 * Shows the player's profile and lets the name, sex and picture be changed. The constructor builds
 * the rows from `me()`, and the replies write to `me()` first and then refresh the screen and tell
 * the others by broadcast. Name and sex are not sent when chosen but when the popup is closed:
 * `saveAndClose` sends them and `saveAnswered` does the closing. The picture and a vip purchase
 * have requests of their own and leave the popup open.
 */
#include "panels/myinfoview.h"

#include "app/broadcasts.h"
#include "app/local_info.h"
#include "app/myinfo.h"
#include "panels/panel_kit.h"
#include "shop/reply_effects.h"
#include "shop/shop_scene.h"
#include "shop/vip_purchase.h"
#include "ui/alert_view.h"
#include "ui/loading.h"
#include "ui/player_look.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr int kVipBadgeTag = 7;
constexpr size_t kLongestNickname = 18;

constexpr char kPlate[] = "grxx13_n.png";
constexpr float kRowWidth = 620;
constexpr Margin kRowGap{.bottom = 8};

/// Writes a figure on a plate, behind its icon if it has one.
Label* inscribe(Node* plate, Picture icon, const std::string& text) {
    // Worked out before the icon is moved from. The text gets what is left after this and a margin
    // of 14: on a plate 300 wide that is 230 with an icon and 268 without.
    const float left = icon ? 56 : 18;
    if (icon) place(plate, sprite(std::move(icon)), Anchor::Left, {10, 0});
    return place(plate, label(text, 28, kAmber)->fitWidth(plate->width() - left - 14), Anchor::Left,
                 {left, 0});
}

Node* plateWith(Picture icon, const std::string& text) {
    Sprite* plate = sprite(kPlate);
    inscribe(plate, std::move(icon), text);
    return plate;
}

Button* linkPlate(std::function<void()> action) {
    Button* plate = button(kPlate)->onTap(withClick(std::move(action)));
    place(plate, sprite("grxx7_n.png"), Anchor::Right, {-14, 0});
    return plate;
}

// The line takes its height from the left node alone, and the two are pushed to its ends, so the
// gap between them is what their widths leave of `kRowWidth`.
Node* pairOf(Node* left, Node* right) {
    Box* line = box({kRowWidth, left->height()});
    place(line, left, Anchor::Left);
    place(line, right, Anchor::Right);
    return line;
}

void addHeader(LinearBox* rows, std::string_view title) {
    Sprite* plate = rows->append(sprite("grxx15_n.png"), {.top = 4, .bottom = 8});
    place(plate, label(title, 24, kCream), Anchor::Left, {34, 0});
}

}  // namespace

myinfoview::myinfoview() : chosenSex_(me().sex) {
    initWithBlack();
    Sprite* panel = addPanel("ph1_n.png", withClick([this] { saveAndClose(); }));
    panel->setPosition(panel->position() - Vec2{0, 40});
    put(panel, sprite("grxx100_n.png"), {panel->width() / 2, panel->height() - 50}, Anchor::Bottom);
    Button* portrait = place(panel, headButton(), Anchor::TopLeft, {34, -70});
    place(panel, sprite("profile_mascot.png"), Anchor::BottomLeft, {24, 40});

    LinearBox* rows = place(panel, column({kRowWidth, panel->height() - 70}), Anchor::BottomRight, {-30, 0});
    rows->append(nameRow(), kRowGap);
    rows->append(sexRow(), kRowGap);
    addProperty(rows);
    addHeader(rows, "战绩");
    rows->append(pairOf(plateWith({}, formatted("总局数:%d", me().games)),
                        plateWith({}, formatted("胜局数:%d", me().wins))));
    // Must come after the portrait and the property rows, since it writes to `vipDays_` and
    // `coins_` and pins the badge on `head_`.
    updateInfo();

    // A QQ player's name, sex and picture belong to that account.
    for (Widget* control : std::initializer_list<Widget*>{portrait, nickname_, male_, female_})
        control->setTouchable(me().sid != kLoginQQ);
}

Button* myinfoview::headButton() {
    Button* frame = button("grxx4_n.png", "grxx4_n.png")->onTap(withClick(localInfo::getLocalPic));
    head_ = place(frame, headOf(me(), frame->size() - Size{12, 12}));
    // Drawn above the picture, which is a child of the same frame.
    Sprite* band = place(frame, sprite("grxx97_n.png"), Anchor::Bottom, {0, 6}, {.z = 2});
    place(band, label("上传头像", 24, kCream));
    return frame;
}

Node* myinfoview::nameRow() {
    const Picture well = "grxx6_n.png";
    nickname_ = make<EditBox>(well, well.size(), 32, kAmber)->maxLength(kLongestNickname);
    nickname_->setText(me().nickname);
    // The box may have cut the server's name short, which is no edit of the player's.
    openingNickname_ = nickname_->text();
    Sprite* id = sprite(kPlate);
    // The plate is stretched to fill the row, less a gap of 20. With a well 360 wide it becomes
    // 620 - 360 - 20 = 240.
    id->setNineSlice({kRowWidth - well.width() - 20, id->height()});
    inscribe(id, {}, formatted("ID:%d", me().uid));
    return pairOf(nickname_, id);
}

Node* myinfoview::sexRow() {
    LinearBox* line = row({kRowWidth, 56});
    const auto addChoice = [&](std::string_view name, int sex) {
        line->append(label(name, 28, kAmber), {.left = 18, .right = 14});
        return line->append(button("grxx2_n.png"), {.right = 50})->onTap(withClick([this, sex] {
            // The choice is only noted here; `me()` changes when a save is accepted.
            chosenSex_ = sex;
            showManOrWoman(sex == kMale);
        }));
    };
    male_ = addChoice("男", kMale);
    female_ = addChoice("女", kFemale);
    // Needs both buttons, as it clears the mark from each, so it cannot run before the two lines
    // above.
    showManOrWoman(me().sex == kMale);
    return line;
}

void myinfoview::addProperty(LinearBox* rows) {
    addHeader(rows, "财产");
    Button* vip = linkPlate([this] {
        // The callback holds a reference to this popup, so the popup still exists when the number
        // arrives, even if it was closed in the meantime.
        offerVip(runningScene(),
                 [profile = Ref<myinfoview>(this)](uint64_t number) { profile->expect(number); });
    });
    Sprite* purse = sprite(kPlate);
    vipDays_ = inscribe(vip, "grxx11_n.png", "");
    coins_ = inscribe(purse, "grxx8_n.png", "");
    rows->append(pairOf(vip, purse), kRowGap);

    Button* horns = linkPlate(buyMoney);
    inscribe(horns, "grxx10_n.png", formatted(":%d次", me().horn));
    rows->append(pairOf(horns, plateWith("grxx9_n.png", formatted(":%lld", me().safeMoney))), kRowGap);
    rows->append(pairOf(plateWith("grxx30_n.png", formatted(":%d", me().roll)),
                        plateWith("grxx31_n.png", formatted(":%d", me().roll1))),
                 kRowGap);
}

// Both buttons are cleared first, so exactly one carries the mark however often this is called.
void myinfoview::showManOrWoman(bool man) {
    male_->removeAllChildren();
    female_->removeAllChildren();
    place(man ? male_ : female_, sprite("grxx3_n.png"));
}

void myinfoview::showVip() {
    if (me().vip == 1) addVipBadge(head_, {-8, 4}, kVipBadgeTag);
}

// Rewrites the vip days and the coins only. The horns, the safe's money and the rolls keep the
// figures from when the popup was built.
void myinfoview::updateInfo() {
    vipDays_->setText(formatted(":%d天", me().vipDays));
    coins_->setText(formatted(":%lld", me().coins));
    showVip();
}

void myinfoview::buyMoney() {
    toshop();
    close();
}

void myinfoview::saveAndClose() {
    const bool renamed = nickname_->text() != openingNickname_;
    // Matching `me()` is not enough while a save is on its way, because `me()` still holds the old
    // values. If the player sends a change of sex and then changes it back, the choice equals
    // `me().sex` again, yet a second save must follow to undo the first.
    if (!renamed && chosenSex_ == me().sex && saves_.allSettled()) return close();
    // An unedited name is sent from `me()` in full, not as the box may have cut it.
    const std::string nickname = renamed ? nickname_->text() : me().nickname;
    // The popup stays open until `saveAnswered` has the reply.
    saves_.send(*this, json::object({{"mnick", nickname}, {"sex", chosenSex_}}), {});
}

void myinfoview::updatepic() {
    // Without a picture there is nothing to send, and no busy indicator is left standing.
    if (!me().picture) return;
    Loading::show("上传头像中...");
    // The address kept is that of the last reply, which must be that of the last picture.
    asked(httpReq::getInstance()->upLoadImg(kIconMethod, json::object({{"method", kIconMethod}}),
                                            me().picture, after(kIconMethod)));
}

void myinfoview::httpReqSuccess(const httpRspMsg& reply) {
    Loading::remove();
    saveAnswered(reply);
    if (reply.is(kIconMethod)) uploadAnswered(reply);
    if (reply.is(kBuyVipMethod)) vipAnswered(reply);
}

void myinfoview::saveAnswered(const httpRspMsg& reply) {
    // Replies to the other requests are not in `saves_` and end here.
    if (!saves_.settle(reply)) return;
    if (!reply.done()) {
        toast("保存失败");
        return close();
    }
    takeProfile(reply);
    post(kUpdateMyInfo);
    // With a later save still unanswered, the popup waits for it. Two taps in a row thus apply two
    // replies but give one message and one close.
    if (!saves_.allSettled()) return;
    toast("保存成功");
    close();
}

void myinfoview::uploadAnswered(const httpRspMsg& reply) {
    // A failed upload leaves the shown picture as it was.
    if (!reply.done()) return toast("上传失败");
    takeIcon(reply);
    toast("头像上传成功");
    if (!me().picture) return;
    // The portrait here is changed directly; the broadcast is for the other places that show it.
    head_->setPicture(me().picture);
    post(kUpdatePic);
}

void myinfoview::vipAnswered(const httpRspMsg& reply) {
    // When the coins do not suffice, the player is offered the shop, and `buyMoney` closes this
    // popup on the way there.
    if (reply.result() == kVipTooDear) return question(buyMoney)->show("您的金币不足，是否购买金币？", this);
    if (reply.result() != kVipBought) return toast(kVipFailedText);
    // Comes before `updateInfo`, which reads the vip days and coins back from `me()`, and before
    // the broadcast, whose listeners may do the same.
    adoptVip(reply);
    toast("购买vip成功");
    updateInfo();
    post(kUpdateMyInfo);
}

}  // namespace niu
