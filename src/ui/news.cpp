#include "ui/news.h"

#include "app/myinfo.h"
#include "app/public_data.h"
#include "net/messages/lobby_messages.h"
#include "ui/speaker.h"

namespace niu {

bool noteNews(const hasNewsMsg& push) {
    if (push.uid != me().uid || push.kind != hasNewsMsg::kFeedbackAnswer) return false;
    globals().feedbackDot = true;
    return true;
}

bool showNews(const hasNewsMsg& push) {
    if (!noteNews(push)) return false;
    topNotice("您有新的消息，请到反馈查看");
    return true;
}

}  // namespace niu
