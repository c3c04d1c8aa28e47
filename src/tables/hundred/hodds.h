#pragma once

#include "tables/hundred/side_panel.h"
#include "ui/single_instance.h"

namespace niu {

/// The pay table of the hundred-player table.
class Hodds : public SidePanel, public SingleInstance<Hodds> {
public:
    Hodds() : SidePanel("bai30_n.png", "hundred_tab_odds.png") {
        place(sidePanel.get(), sprite("bai71_n.png"));
    }

    static void show() { open(); }
};

}  // namespace niu
