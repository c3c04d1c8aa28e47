/*
 * Runs a popup with one page to send a horn message and one to read past ones. The constructor
 * builds both pages, then showHistory enables one and disables the other, at the start and on a
 * tab tap. send checks the horns and the text before it makes a request, and httpReqSuccess just
 * takes the loading sign down.
 */
#include "panels/speaker_view.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/message_factory.h"
#include "net/messages/lobby_messages.h"
#include "panels/panel_kit.h"
#include "services/audio_manage.h"
#include "shop/shop_scene.h"
#include "ui/alert_view.h"
#include "ui/loading.h"
#include "ui/scroll_log.h"
#include "ui/speaker.h"
#include "ui/tab_pair.h"
#include "ui/toast.h"

namespace niu {
namespace {

constexpr char kPrompt[] = "请输入喇叭内容";
constexpr size_t kLongestLine = 35;

}  // namespace

speakerView::speakerView(bool historyTab) {
    initWithBlack();
    Sprite* panel = addPanel("ggao1_n.png", withClick(close), kFormCloseInset);
    TabPair* tabs = addTabs(panel, "发送消息", "历史消息", [this](TabPair::Side side) {
        playClick();
        showHistory(side == TabPair::kRight);
    });
    sendPage_ = addTabPage(panel, "sz1_n.png");
    fillSendPage();
    historyPage_ = addTabPage(panel, "sz1_n.png");
    fillHistoryPage();
    tabs->showChosen(historyTab ? TabPair::kRight : TabPair::kLeft);
    showHistory(historyTab);
}

void speakerView::fillSendPage() {
    line_ = place(sendPage_, editBox("nk2_n.png", kPrompt, kLongestLine), Anchor::Top, {0, -24});
    place(sendPage_, sprite("horn_poster.png"), Anchor::Centre, {0, -12});
    Button* confirm = button("ann1_n.png", "ann1_s.png")->caption("wen1_n.png");
    place(sendPage_, confirm->onTap(withClick([this] { send(); })), Anchor::Bottom, {0, 24});
}

void speakerView::fillHistoryPage() {
    ScrollLog* log = addScrollLog(addReadingWell(historyPage_), {.answer = {252, 255, 174}});
    // Read once as the popup is built, so lines heard later don't appear until it is built again.
    // kWhiteType lines take the question style, the rest the answer style.
    for (const labaStr& line : globals().speakerHistory)
        line.type == speaker::kWhiteType ? log->addQuestion(line.text) : log->addAnster(line.text);
}

void speakerView::showHistory(bool shown) {
    sendPage_->setEnabled(!shown);
    historyPage_->setEnabled(shown);
}

void speakerView::send() {
    // The horn count is tested first, so a player with none is offered the shop even when the line
    // is empty.
    if (me().horn <= 0) return question(toshop)->show("您的小喇叭已经用完，是否购买?");
    if (line_->text().empty()) return toast(kPrompt);
    // The nickname and colon come on top of the 35 allowed to the typed line.
    sendMessage<sendSpeakerMsg>(
        [this](auto& request) { request.content = formatted("%s:%s", me().nickname, line_->text()); });
    line_->setText("");
}

void speakerView::httpReqSuccess(const httpRspMsg&) {
    Loading::remove();
}

}  // namespace niu
