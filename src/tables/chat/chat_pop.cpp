/*
 * Shows a line of chat in a bubble whose clipped window is one text line high, scrolls the rest
 * through it and then removes the bubble. The slot serves as the child's tag, so a parent holds at
 * most one bubble for each slot.
 */
#include "tables/chat/chat_pop.h"

namespace niu {
namespace {

constexpr int kSeatSlots = 5;
constexpr int kHundredSlot = 6;
constexpr float kFontSize = 26;
constexpr float kTextLeft = 14;

}  // namespace

ChatPop::ChatPop(const std::string& text) {
    background = put(this, sprite("lt3_n.png"), {}, Anchor::BottomLeft);
    setSize(background->size());

    // A sample character gives the height of one line.
    const Size window{width() - 20, label("好", kFontSize)->height()};
    textClip = put(this, clipBox(window), {kTextLeft, height() - 10}, Anchor::TopLeft);
    Label* line = place(textClip, label(text, kFontSize, kBrown)->area({window.width, 0}), Anchor::TopLeft);

    // A text 90 high in a window 30 high moves up by 60 in three seconds. One that fits moves by 0
    // and stays for three seconds in all.
    const float overflow = std::max(0.0f, std::trunc(line->height() - window.height));
    line->run(act::sequence({act::delay(1), act::moveBy(overflow > 0 ? 3 : 1, {0, overflow}), act::delay(1),
                             act::call([this] { dismiss(); })}));
}

ChatPop* ChatPop::replace(int slot, const std::string& text, Node* parent) {
    parent->removeChild(slot);
    return parent->add(make<ChatPop>(text), {.tag = slot});
}

void ChatPop::show(int position, Vec2 boxCenter, const std::string& text, Node* parent) {
    // Without this check position 6 would take the slot of the hundred-player bubble.
    if (position < 1 || position > kSeatSlots) return;
    ChatPop* bubble = replace(position, text, parent);
    bubble->setPosition(boxCenter + Vec2{0, Picture("room9_n.png").height() / 2});
    // These two extend to the left of their point, so the background is mirrored.
    if (position == 2 || position == 3) {
        bubble->setAnchor(Anchor::BottomRight);
        bubble->background->setFlippedX(true);
    }
}

void ChatPop::showInHundred(Vec2 point, const std::string& text, Node* parent) {
    ChatPop* bubble = replace(kHundredSlot, text, parent);
    bubble->setAnchor(Anchor::TopLeft);
    bubble->setPosition(point);
    bubble->background->setPicture("bai305_n.png");
    bubble->textClip->setAnchor(Anchor::Left);
    // Read after the picture has changed, so that the text is centred on the new background.
    bubble->textClip->setPosition({kTextLeft, bubble->background->height() / 2});
}

}  // namespace niu
