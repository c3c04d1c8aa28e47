#pragma once

#include "ui/layout.h"

namespace niu {

/// A picture in the middle of a dimmed screen. It starts hidden, and a tap that nothing on it takes hides it.
class FunOverlay : public ColorLayer {
public:
    /// Above the game and its banner.
    static constexpr int kZ = 60;

    explicit FunOverlay(Picture picture);

    Widget* panel() const { return panel_; }
    void toggle();

    /// Called after every `toggle`.
    std::function<void()> onToggle;

private:
    Ref<Widget> panel_;
};

}  // namespace niu
