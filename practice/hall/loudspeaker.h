#pragma once

#include <deque>
#include <string>

#include "practice/core/clock.h"

namespace practice {

class Hall;

/// The kinds of loudspeaker line; the client colours them differently.
enum LineType { kSystemLine = 1, kPlayerLine = 2 };

/// Sends lines to everybody, one at a time: a client draws a line over the last one if that is still shown.
class Loudspeaker {
public:
    Loudspeaker(Clock& clock, const Hall& hall) : clock_(clock), hall_(hall) {}

    /// The line goes out once those before it have left the screen.
    void announce(LineType type, std::string text);
    /// The line goes out at once, whatever is on screen.
    void cutIn(LineType type, std::string_view text);

    bool isBusy() const { return shown_.pending(); }
    /// How many lines a new one would wait for, the one on screen included.
    size_t linesAhead() const { return waiting_.size() + isBusy(); }

private:
    struct Line {
        LineType type;
        std::string text;
    };

    void sendNext();

    Clock& clock_;
    const Hall& hall_;
    std::deque<Line> waiting_;
    Timer shown_;
};

}  // namespace practice
