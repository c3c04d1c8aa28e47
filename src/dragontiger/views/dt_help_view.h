#pragma once

#include "dragontiger/views/dt_popup.h"
#include "ui/transitions.h"

namespace niu {

/// The rules of the game, on one picture.
class DTHelpView : public DTPopup {
public:
    DTHelpView() { Transition::scaleTo(place(this, solidPanel("longhu25-2_n.png"))); }
};

}  // namespace niu
