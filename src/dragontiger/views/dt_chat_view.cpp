/*
 * Builds the chat panel once and switches it between enabled and disabled. A tap on the send
 * button posts the typed text with the nickname in front and closes the panel; the history grows
 * only through addHistory(), not by sending.
 */
#include "dragontiger/views/dt_chat_view.h"

#include "app/myinfo.h"
#include "dragontiger/net/dt_messages.h"
#include "net/message_factory.h"
#include "ui/toast.h"
#include "ui/transitions.h"

namespace niu {
namespace {

constexpr size_t kLongestLine = 35;

}  // namespace

DTChatView::DTChatView() {
    panel_ = place(this, solidPanel("longhu41_n.png"));
    Button* send = place(panel_, button("longhu42_n.png", "longhu42_s.png")->onTap([this] { onSendClick(); }),
                         Anchor::BottomRight, {-15, 40});

    const Size inputSize{panel_->width() - send->width() - 40, send->height()};
    input_ = place(panel_, make<EditBox>("longhu41-1_n.png", inputSize, 30, kDTTextColor), Anchor::BottomLeft,
                   {20, 40});
    input_->placeholder("请输入聊天内容", kDTTextColor)->maxLength(kLongestLine);

    history_ = put(panel_, make<ListView>(Direction::Vertical, panel_->size() - Size{60, 160}), {30, 120});
    setEnabled(false);
}

void DTChatView::show() {
    setEnabled(true);
    Transition::scaleTo(panel_);
}

void DTChatView::hide() {
    setEnabled(false);
    input_->setText("");
}

void DTChatView::addHistory(const std::string& line) {
    history_->append(label(line, 22, kDTTextColor)->area({history_->width(), 0}));
    history_->jumpToStart();
}

void DTChatView::onSendClick() {
    const std::string typed = input_->text();
    // Only an empty box is refused, and the panel then stays open; spaces count as text.
    if (typed.empty()) return toast("输入不能内容为空！");
    // The limit of kLongestLine covers the typed part alone; the nickname and colon come on top.
    sendMessage<DTChatPacket>([&](auto& request) { request.line = me().nickname + ":" + typed; });
    hide();
}

}  // namespace niu
