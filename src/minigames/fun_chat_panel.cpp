/*
 * Keeps a capped chat history in a list and, while the panel is hidden, shows a new line as a
 * bubble on the chat button. Lines come in through addLine, which cuts them once for both uses.
 * Text goes out through sendChat to the game's sender; the panel doesn't add it to its own list.
 */
#include "minigames/fun_chat_panel.h"

namespace niu {
namespace {

constexpr size_t kLongestText = 20;
/// A server may send far more than anybody can type, and every line of it would be typeset and kept.
constexpr size_t kLongestLine = 200;
constexpr size_t kMostLines = 21;
constexpr float kListWidth = 569;
constexpr float kLineIndent = 27;
constexpr float kLineWidth = 540;
constexpr float kLineGap = 20;

constexpr int kBubbleTag = 100;
constexpr float kBubbleSeconds = 3;
constexpr Size kBubblePadding{28, 12};
constexpr float kBubbleFontSize = 28;
constexpr float kSmallestBubbleFontSize = 18;

/// A label as wide as its text, up to a width at which it wraps.
Label* wrapped(const std::string& line, float fontSize, float widest) {
    Label* text = label(line, fontSize, FunChatPanel::kTextColor);
    return text->width() > widest ? text->area({widest, 0}) : text;
}

/// A label within the room: its letters shrink, and in the end it is cut short.
Label* fitted(const std::string& line, Size room) {
    // Tries 28, 26, 24, 22, 20 and 18 in turn and takes the first size whose wrapped text is low
    // enough.
    for (float fontSize = kBubbleFontSize; fontSize >= kSmallestBubbleFontSize; fontSize -= 2) {
        Label* text = wrapped(line, fontSize, room.width);
        if (text->height() <= room.height) return text;
    }
    return label(line, kSmallestBubbleFontSize, FunChatPanel::kTextColor)->area(room);
}

}  // namespace

FunChatPanel::FunChatPanel(const Look& look, Button* chatButton, Sender send)
    : FunOverlay(look.panel), look_(look), send_(std::move(send)), chatButton_(chatButton) {
    constexpr Slot kFront{.z = 1};
    chatButton->onTap([this] { showChatBox(); });
    panel()->setTouchable(true);
    // The height starts at 0; makeChatItem sets it as lines arrive.
    chatList = put(panel(), make<ListView>(Direction::Vertical, Size{kListWidth, 0}, kLineGap),
                   look.listCorner, kFront);
    chatEdit = put(panel(), make<EditBox>(look.field, look.fieldBox.size, 30, look.fieldColor),
                   look.fieldBox.centre(), kFront);
    chatEdit->placeholder("请在此发言*(^_^)*", look.placeholderColor)->maxLength(kLongestText);
    put(panel(), button(look.send, look.sendPressed)->onTap([this] { sendChat(); }),
        panel()->size().at(Anchor::BottomRight) + look.sendAt, kFront);
}

void FunChatPanel::sendChat() {
    // The send button can be tapped only while the panel is open, so this toggle closes it.
    showChatBox();
    send_(chatEdit->text());
}

void FunChatPanel::addLine(const std::string& name, const std::string& text) {
    const std::string line = validUtf8(formatted("%s: %s", name, text), kLongestLine);
    makeChatItem(line);
    if (!isVisible()) makeOneChat(line);
}

void FunChatPanel::makeChatItem(const std::string& line) {
    Label* text = wrapped(line, 30, kLineWidth);
    // The row takes the label's height, so a wrapped line gets the space it needs.
    Box* item = box({kListWidth, text->height()});
    place(item, text, Anchor::TopLeft, {kLineIndent, 0});

    // The oldest line leaves before the new one enters, so the list stays at 21 lines or fewer.
    if (chatList->items().size() >= kMostLines) chatList->removeItem(0);
    chatList->append(item);
    // The list grows upward from the edit box until it fills the panel.
    const float chatListHeight = std::min(chatList->content()->height(), look_.tallestList);
    chatList->setSize({kListWidth, chatListHeight});
    chatList->jumpToEnd();
}

void FunChatPanel::makeOneChat(const std::string& line) {
    // The padding is taken off the room here and added to the bubble below, so text and frame
    // together still fit.
    Label* text = fitted(line, look_.bubbleRoom.size - kBubblePadding);
    Widget* bubble = nineSlice("pm_ltpp.png", text->size() + kBubblePadding);
    place(bubble, text);
    showOneChat(bubble);
}

void FunChatPanel::showOneChat(Node* bubble) {
    const Rect& room = look_.bubbleRoom;
    const Rect opener = chatButton_->bounds();
    const float centred = opener.centre().x - bubble->width() / 2;
    // Keeps the bubble inside the room. With a room from 100 to 600, a bubble 200 wide and a
    // button centred at 560, centred is 460 and left becomes 400.
    const float left = std::min(std::max(centred, room.left()), room.right() - bubble->width());
    // The old bubble takes its pending removal with it, so the new one gets its full three
    // seconds.
    chatButton_->removeChild(kBubbleTag);
    // The bubble is a child of the button, so the button's origin is subtracted from the room's
    // coordinates.
    put(chatButton_, bubble, Vec2{left, room.bottom()} - opener.origin, Anchor::BottomLeft,
        {.tag = kBubbleTag});
    bubble->run(act::sequence({act::delay(kBubbleSeconds), act::removeSelf()}));
}

}  // namespace niu
