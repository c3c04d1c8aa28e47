#include "minigames/fun_chat_panel.h"

namespace niu {
namespace {

constexpr size_t kLongestText = 20;
constexpr size_t kMostLines = 21;
constexpr float kListWidth = 569;
constexpr float kLineIndent = 27;
constexpr float kLineWidth = 540;
constexpr float kLineGap = 20;

constexpr int kBubbleTag = 100;
constexpr float kBubbleSeconds = 3;
constexpr Size kBubblePadding{44, 16};

/// A label as wide as its text, up to a width at which it wraps.
Label* wrapped(const std::string& line, float fontSize) {
    Label* text = label(line, fontSize, FunChatPanel::kTextColor);
    return text->width() > kLineWidth ? text->area({kLineWidth, 0}) : text;
}

}  // namespace

FunChatPanel::FunChatPanel(const Look& look, Button* chatButton, Sender send)
    : FunOverlay(look.panel), look_(look), send_(std::move(send)), chatButton_(chatButton) {
    constexpr Slot kFront{.z = 1};
    chatButton->onTap([this] { toggle(); });
    panel()->setTouchable(true);
    chatList = put(panel(), make<ListView>(Direction::Vertical, Size{kListWidth, 0}, kLineGap),
                   look.listCorner, kFront);
    chatEdit = put(panel(), make<EditBox>(look.field, look.fieldBox.size, 30, look.fieldColor),
                   look.fieldBox.centre(), kFront);
    chatEdit->placeholder("请在此发言*(^_^)*", look.placeholderColor)->maxLength(kLongestText);
    put(panel(), button(look.send, look.sendPressed)->onTap([this] { sendChat(); }),
        panel()->size().at(Anchor::BottomRight) + look.sendAt, kFront);
}

void FunChatPanel::sendChat() {
    toggle();
    send_(chatEdit->text());
}

void FunChatPanel::addLine(const std::string& name, const std::string& text) {
    const std::string line = formatted("%s: %s", name, text);
    makeChatItem(line);
    if (!isVisible()) makeOneChat(line);
}

void FunChatPanel::makeChatItem(const std::string& line) {
    Label* text = wrapped(line, 30);
    Box* item = box({kListWidth, text->height()});
    place(item, text, Anchor::TopLeft, {kLineIndent, 0});

    if (chatList->items().size() >= kMostLines) chatList->removeItem(0);
    chatList->append(item);
    // The list grows upward from the edit box until it fills the panel.
    chatList->setSize({kListWidth, std::min(chatList->content()->height(), look_.tallestList)});
    chatList->jumpToEnd();
}

void FunChatPanel::makeOneChat(const std::string& line) {
    Label* text = wrapped(line, 28);
    Widget* bubble = nineSlice("pm_ltpp.png", text->size() + kBubblePadding);
    place(bubble, text);
    chatButton_->removeChild(kBubbleTag);
    put(chatButton_, bubble, look_.bubbleAt, look_.bubbleCorner, {.tag = kBubbleTag});
    bubble->run(act::sequence({act::delay(kBubbleSeconds), act::removeSelf()}));
}

}  // namespace niu
