/*
 * Turns what the servers push into a lit dot, a notice, a marquee line or a dialog, with noteNews
 * as the filter that showNews relies on.
 */
#include "ui/news.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/messages/lobby_messages.h"
#include "ui/alert_view.h"
#include "ui/speaker.h"

namespace niu {

bool noteNews(const hasNewsMsg& push) {
    // A push for another uid or of another kind leaves the dot alone, and showNews then stays
    // silent.
    if (push.uid != me().uid || push.kind != hasNewsMsg::kFeedbackAnswer) return false;
    globals().feedbackDot = true;
    return true;
}

bool showNews(const hasNewsMsg& push) {
    if (!noteNews(push)) return false;
    topNotice("您有新的消息，请到反馈查看");
    return true;
}

void showLoudspeakerLine(const PushSpeakerMsg& line) {
    // Not clickable, so this bar gets no button to the history.
    speaker::showContent(line.content, line.type, false);
    globals().saveSpeakerStr(line.content, line.type);
}

void showKickedOut(std::function<void()> leave) {
    AlertView::create()->setPositiveButton(std::move(leave))->showOne(kKickedOutText);
}

std::string banNotice() {
    return formatted("您的账号异常，封号%d天，有疑问请联系客服", me().banDays);
}

}  // namespace niu
