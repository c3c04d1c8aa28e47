/*
 * Stacks lines upwards from the bottom of the content, so that each new line goes in at the bottom
 * and the older ones make way.
 */
#include "ui/scroll_log.h"

namespace niu {

ScrollLog::ScrollLog(Size size, Style style) : ScrollView(Direction::Vertical, size), style_(style) {
    setContentSize({size.width, 0});
}

void ScrollLog::append(std::string_view text, Color color) {
    Label* line = label(text, 30, color)->area({width(), 0});
    resetPositions(line->height());
    put(content(), line, {width() / 2, line->height()}, Anchor::Top);
    setContentSize({width(), content()->height() + line->height()});
    if (style_.keep == Keep::Oldest) {
        jumpToStart();
    } else {
        jumpToEnd();
    }
}

void ScrollLog::resetPositions(float rise) {
    for (const Ref<Node>& line : content()->children()) line->setPosition(line->position() + Vec2{0, rise});
}

ScrollLog* addScrollLog(Node* frame, ScrollLog::Style style) {
    return place(frame, make<ScrollLog>(frame->size() - Size{40, 20}, style));
}

}  // namespace niu
