#pragma once

#include "ui/layout.h"

namespace niu {

/// The loudspeaker banner of the mini-games: a bar that drops in below its position, which is the middle of
/// the screen's top edge, scrolls one text and goes back up.
class FuritSpeaker : public Layer {
public:
    FuritSpeaker();

    /// Takes the place of the text on show. An empty one changes nothing.
    void show(const std::string& text, bool highlight);

private:
    void moveDownCallback();
    void moveLeftCallback();

    Ref<Widget> bar_;
    Ref<Box> window_;
    Ref<Label> text_;
};

}  // namespace niu
