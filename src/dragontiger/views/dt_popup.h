#pragma once

#include "dragontiger/views/dt_style.h"

namespace niu {

/// The z-order of the table's popups.
inline constexpr int kDTPopupZ = 1000;

/// The base of the table's popups, none of which holds the game up: a touch that none of its controls keeps
/// dismisses it and goes on to whatever lies beneath.
class DTPopup : public Box {
public:
    virtual void dismiss() { removeFromParent(); }

protected:
    DTPopup() : Box(visibleSize()) { setZ(kDTPopupZ); }

    /// A picture that keeps the touches on it.
    static Widget* solidPanel(Picture picture) {
        Widget* panel = imageView(std::move(picture));
        panel->setTouchable(true);
        return panel;
    }

private:
    bool onTouchDown(const Touch&) override {
        dismiss();
        return false;
    }
};

}  // namespace niu
