/*
 * Drops a menu panel from above the screen's top edge and slides it back. The toggle button
 * doubles as the open flag: slide() disables it while the menu is open, and dismiss() does nothing
 * while it is enabled. Each entry runs its action and then closes the menu.
 */
#include "dragontiger/views/dt_op_menu.h"

#include "dragontiger/views/dt_players_view.h"

namespace niu {

DTOpMenu::DTOpMenu(std::function<void()> onChat, std::function<void()> onLeave) {
    toggle_ = place(this, button("longhu24_n.png", "longhu24_s.png")->onTap([this] { slide(true); }),
                    Anchor::TopLeft, {22, 0});

    const Picture background("longhu27_n.png");
    panel_ = column(background.size());
    panel_->setPicture(background);
    // panelPlace() reads the panel's height, so panel_ has to be sized first.
    put(this, panel_.get(), panelPlace(false), Anchor::TopLeft);

    const float gap = panel_->height() / 8;
    addEntry(button("longhu33_n.png", "longhu33_s.png"), panel_->height() / 11, std::move(onChat));
    addEntry(button("longhu32_n.png", "longhu32_s.png"), gap,
             [] { runningScene()->add(make<DTPlayersView>()); });
    addEntry(button("longhu31_n.png", "longhu31_s.png"), gap, std::move(onLeave));
}

void DTOpMenu::addEntry(Button* entry, float marginTop, std::function<void()> action) {
    panel_->append(entry, {.top = marginTop})->onTap([this, action = std::move(action)] {
        action();
        dismiss();
    });
}

void DTOpMenu::dismiss() {
    if (!toggle_->isEnabled()) slide(false);
}

void DTOpMenu::slide(bool open) {
    toggle_->setEnabled(!open);
    panel_->stopAllActions();
    panel_->run(act::moveTo(0.2f, panelPlace(open)));
}

// A closed panel 300 high stands 300 above its open place, just out of sight.
Vec2 DTOpMenu::panelPlace(bool open) const {
    return screenAt(Anchor::TopLeft) + Vec2{20, open ? 0 : panel_->height()};
}

}  // namespace niu
