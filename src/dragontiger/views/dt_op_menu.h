#pragma once

#include "dragontiger/views/dt_popup.h"

namespace niu {

/// The side menu: a button at the top left that drops a panel with chat, the player list and the way out.
class DTOpMenu : public DTPopup {
public:
    DTOpMenu(std::function<void()> onChat, std::function<void()> onLeave);

    /// Closes the menu if it is open.
    void dismiss() override;

private:
    void addEntry(Button* entry, float marginTop, std::function<void()> action);
    void slide(bool open);
    Vec2 panelPlace(bool open) const;

    Ref<Button> toggle_;
    Ref<LinearBox> panel_;
};

}  // namespace niu
