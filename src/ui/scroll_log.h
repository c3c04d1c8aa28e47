#pragma once

#include "engine/widgets/scroll_view.h"
#include "ui/layout.h"

namespace niu {

/// A scrolling column of wrapped lines, to which lines are only ever appended.
class ScrollLog : public ScrollView {
public:
    /// Which end stays in sight once the lines outgrow the view.
    enum class Keep { Oldest, Newest };

    struct Style {
        Color question = Color::White;
        Color answer = Color::White;
        Keep keep = Keep::Oldest;
    };

    ScrollLog(Size size, Style style);

    void addQuestion(std::string_view text) { append(text, style_.question); }
    void addAnster(std::string_view text) { append(text, style_.answer); }

private:
    void append(std::string_view text, Color color);
    /// Moves every line up, to make room at the bottom.
    void resetPositions(float rise);

    Style style_;
};

/// Fills a frame with a log, up to a margin.
ScrollLog* addScrollLog(Node* frame, ScrollLog::Style style);

}  // namespace niu
