#pragma once

#include <array>

#include "ui/layout.h"

namespace niu {

/// Two tabs side by side, of which one is chosen; at first the left one.
class TabPair : public Box {
public:
    enum Side { kLeft, kRight };
    using Listener = std::function<void(Side)>;

    struct Look {
        const char* chosen;
        const char* other;
        float fontSize;
        float titleRise;
    };
    static constexpr Look kPopupTabs{"bxx5_n.png", "bxx51_n.png", 36, 6};

    /// The listener hears every tap, also one on the tab that is chosen already.
    TabPair(std::string_view leftTitle, std::string_view rightTitle, Listener listener,
            Look look = kPopupTabs);

    /// As if that tab had been tapped.
    void choose(Side side);
    /// The same without calling the listener.
    void showChosen(Side side);
    /// Takes the right tab away and centres the left one.
    void showLeftOnly();
    Label* title(Side side) const { return titles_[side]; }

private:
    std::array<Ref<Button>, 2> tabs_;
    std::array<Ref<Label>, 2> titles_;
    Listener listener_;
    const Look look_;
};

/// Hangs a tab pair from the top of a panel, where the title plate would be.
TabPair* addTabs(Sprite* panel, std::string_view leftTitle, std::string_view rightTitle,
                 TabPair::Listener listener);

/// Hangs a page from the lower edge of a panel's tabs.
Widget* addTabPage(Sprite* panel, Picture background);

}  // namespace niu
