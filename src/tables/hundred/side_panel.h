#pragma once

#include "ui/base_view.h"

namespace niu {

/// A popup whose panel slides in from the right edge, and out again at a touch beside it.
class SidePanel : public baseView {
protected:
    /// The title is a tab on the panel's left edge.
    SidePanel(Picture panel, Picture title);

    Ref<Sprite> sidePanel;

private:
    void touchBegan(const Touch& touch) override;
    void hideit();

    Rect touchRect;  // Where the panel comes to rest.
    bool hiding_ = false;
};

}  // namespace niu
