/*
 * Builds the daily panel and keeps its buttons in step with the player's record. The constructor
 * makes both tab pages and the activity strip, asks for the announcements and watches
 * kUpdateMyInfo. Taps on the tiles send requests or call other helpers, and answers come back
 * through httpReqSuccess, which picks the work by method name, or httpReqImg, which picks by tag.
 * The VIP and reward buttons are set from the record by showWhatIsDue, and a successful purchase
 * or claim greys its button directly.
 */
#include "panels/notice.h"

#include "app/broadcasts.h"
#include "app/local_info.h"
#include "app/myinfo.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "net/udp_message.h"
#include "panels/panel_kit.h"
#include "services/audio_manage.h"
#include "shop/reply_effects.h"
#include "shop/vip_purchase.h"
#include "ui/loading.h"
#include "ui/news.h"
#include "ui/speaker.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kGetNotice[] = "Clientbase.getNotice";
constexpr char kLoginReward[] = "Clientbase.loginReward";
constexpr char kActivityPictureTag[] = "-1";

// Another code, such as 0, is told to the player as a failed claim; see rewardAnswered.
enum RewardResult { kRewarded = 1, kAlreadyTaken = -1 };

Label* tileText(const std::string& text) {
    return label(text, 24, kAmber)->fitWidth(236);
}

// Hangs a tile at the left, centre or right of the page. The margin follows side.x: 0 gives 14,
// 0.5 gives 0 and 1 gives -14, so both outer tiles move inwards.
Sprite* addTile(Node* page, Anchor side, Picture emblem, Button* action, const std::string& footnote) {
    constexpr float kMargin = 14;
    Sprite* tile = place(page, sprite("ggao6_n.png"), side, {kMargin * (1 - 2 * side.x), 0});
    put(tile, sprite(std::move(emblem)), {tile->width() / 2, tile->height() * 0.6f});
    place(tile, action, Anchor::Bottom, {0, 50});
    place(tile, tileText(footnote), Anchor::Bottom, {0, 14});
    return tile;
}

void quickMatch() {
    // A banned player gets the notice and no request goes out, so the loading sign must not come
    // up before this test.
    if (me().banDays > 0) return toast(banNotice());
    Loading::show("正在寻找房间...");
    sendMessage<fastMatchMsg>();
}

void openActivity() {
    notice::close();
    localInfo::openURLInGame(me().getActivityURL());
    UdpMessage::sendAction("notice_do_activity");
}

}  // namespace

notice::notice() {
    initWithBlack();
    Sprite* panel = addPanel("ggao1_n.png", withClick(close), kFormCloseInset);
    TabPair* tabs = addTabs(panel, "每日必做", "系统公告", [this](TabPair::Side side) { showPage(side); });
    Label* title = tabs->title(TabPair::kRight);
    redDot_ = put(title, sprite("gd8_n.png"), {title->width() + 4, title->height() / 2}, Anchor::Left);
    redDot_->setVisible(false);

    tasksPage_ = addTabPage(panel, "ggao7_n.png");
    addTiles();
    announcementsPage_ = addTabPage(panel, "ggao7_n.png");
    announcementsPage_->setEnabled(false);
    log_ = addScrollLog(announcementsPage_, {.question = kLogGreen, .answer = {249, 193, 77}});
    addActivityStrip(panel);
    // Asked for once log_ and redDot_ exist, since showAnnouncements uses both.
    callApi(kGetNotice);
    // Such as the answer to a claim or a purchase of an earlier panel's, which its copy wrote into the
    // record.
    observe(kUpdateMyInfo, [this] { showWhatIsDue(); });
}

void notice::addTiles() {
    // The purchase's request number goes to expect, and its answer is the kBuyVipMethod case of
    // httpReqSuccess.
    vipButton_ = button("ggao2_n.png", "ggao2_s.png", "ggao23_n.png")->onTap(withClick([this] {
        offerVip(this, [this](uint64_t number) { expect(number); });
    }));
    addTile(tasksPage_, Anchor::Left, "cwvip.png", vipButton_, "私人场+仓库功能");

    rewardButton_ = button("ggao3_n.png", "ggao3_s.png", "ggao24_n.png")->onTap(withClick([this] {
        callApi(kLoginReward);
    }));
    Sprite* reward = addTile(tasksPage_, Anchor::Centre, "jrlq.png", rewardButton_,
                             formatted("明日领取%d", me().tomorrowReward));
    place(reward, tileText(formatted("今日领取%d", me().todayReward)), Anchor::Bottom, {0, 120});

    Button* play = button("ggao5_n.png", "ggao5_s.png")->onTap(withClick(quickMatch));
    addTile(tasksPage_, Anchor::Right, "cclq.png", play, "星券可兑换金币");
    // Needs both buttons made, as it sets each of them.
    showWhatIsDue();
}

void notice::showWhatIsDue() {
    vipButton_->setActive(me().vip != 1);
    rewardButton_->setActive(me().loginRewardFlag != 0);
}

void notice::addActivityStrip(Sprite* panel) {
    Box* strip = place(panel, box({panel->width(), 100}), Anchor::Bottom, {0, 14});
    // Without an activity the strip holds just a hint, activityPicture_ stays null and no picture
    // is asked for.
    if (me().hasActivity == 0) {
        place(strip, label("越高场次完成任务可获得越多奖励", 30, kAmber));
        return;
    }
    const Picture stock = "hdmr.png";
    // The stock picture shows until the icon arrives, and its width fixes where the description
    // starts: 40 + width + 16.
    activityPicture_ = place(strip, sprite(stock, stock.size()), Anchor::Left, {40, 0});
    Label* description = label(me().activityDesc, 24, kAmber);
    description->area({strip->width() / 2, strip->height()}, Align::Start, Align::Centre);
    place(strip, description, Anchor::Left, {40 + stock.width() + 16, 0});
    place(strip, button("ggao4_n.png", "ggao4_s.png")->onTap(withClick(openActivity)), Anchor::Right,
          {-40, 0});
    httpReq::getInstance()->loadImg(me().activityIcon, kActivityPictureTag);
}

void notice::showPage(TabPair::Side side) {
    playClick();
    const bool tasks = side == TabPair::kLeft;
    tasksPage_->setEnabled(tasks);
    announcementsPage_->setEnabled(!tasks);
    if (tasks) {
        UdpMessage::sendAction("notice_dotask");
    } else {
        redDot_->setVisible(false);
    }
}

void notice::httpReqSuccess(const httpRspMsg& reply) {
    Loading::remove();
    if (reply.is(kGetNotice)) showAnnouncements(json::getArray(reply.data, "msg"));
    if (reply.is(kLoginReward)) rewardAnswered(reply);
    if (reply.is(kBuyVipMethod) && settleVipPurchase(reply)) vipButton_->setActive(false);
}

void notice::httpReqImg(const httpRspImg& picture) {
    // The tag tells the activity's icon from other pictures; the pointer is null when the strip
    // has only its hint.
    if (picture.tag == kActivityPictureTag && activityPicture_) activityPicture_->setPicture(picture.image);
}

void notice::showAnnouncements(const Json::Value& announcements) {
    for (const Json::Value& announcement : announcements) {
        log_->addQuestion(json::getString(announcement, "title"));
        // A title with no content is logged alone, without an empty answer under it.
        if (const std::string content = json::getString(announcement, "content"); !content.empty())
            log_->addAnster(content);
    }
    if (!announcements.empty()) redDot_->setVisible(true);
}

void notice::rewardAnswered(const httpRspMsg& reply) {
    if (reply.result() == kAlreadyTaken) return topNotice("连续登录奖励明日将会有更多惊喜！");
    if (reply.result() != kRewarded) return topNotice("领取失败，请稍后重试");
    topNotice(formatted("恭喜您获得每日连续登录奖励%d金币！", json::getInt(reply.data, "rewardMoney")));
    // Goes before the post, because observers such as showWhatIsDue read the player's record.
    takeLoginReward(reply.data);
    post(kUpdateMyInfo);
    rewardButton_->setActive(false);
}

}  // namespace niu
