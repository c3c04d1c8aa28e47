/*
 * Hangs a chat bubble in the top right corner, scrolls its text up through a window one line high,
 * then removes the bubble.
 */
#include "dragontiger/views/dt_chat_pop.h"

#include "dragontiger/views/dt_style.h"

namespace niu {
namespace {

constexpr float kFontSize = 26;

}  // namespace

DTChatPop::DTChatPop(const std::string& line) : Sprite("longhu_lt_pp.png") {
    setFlippedX(true);
    setFlippedY(true);
    setAnchor(Anchor::TopRight);
    setPosition(screenAt(Anchor::TopRight) - Vec2{80, 80});

    Box* window = put(this, clipBox({width() - 24, label("好", kFontSize)->height()}), {12, 15});
    Label* text =
        place(window, label(line, kFontSize, kDTTextColor)->area({window->width(), 0}), Anchor::TopLeft);
    // Zero for text that fits, so the same sequence runs without visible movement; text 90 high in
    // a window of 30 moves up 60.
    const float hidden = std::floor(std::max(0.0f, text->height() - window->height()));
    text->run(act::sequence({act::delay(1), act::moveBy(2, {0, hidden}), act::delay(1),
                             act::call([this] { removeFromParent(); })}));
}

}  // namespace niu
