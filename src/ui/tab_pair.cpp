/*
 * Keeps two tab buttons and their titles in step with the chosen side, and hangs such a pair and
 * its page from a panel. A tap goes through choose, which redraws and then tells the listener;
 * showChosen only redraws. The chosen side is not stored, so a listener that needs it later has to
 * remember it.
 */
#include "ui/tab_pair.h"

namespace niu {
namespace {

constexpr float kTopInset = 14;

}  // namespace

TabPair::TabPair(std::string_view leftTitle, std::string_view rightTitle, Listener listener, Look look)
    : Box({2 * Picture(look.chosen).width(), Picture(look.chosen).height()}),
      listener_(std::move(listener)),
      look_(look) {
    for (const Side side : {kLeft, kRight}) {
        Button* tab = button(look.other)->onTap([this, side] { choose(side); });
        tabs_[side] = place(this, tab, side == kLeft ? Anchor::Left : Anchor::Right);
        titles_[side] = place(tab, label(side == kLeft ? leftTitle : rightTitle, look.fontSize),
                              Anchor::Bottom, {0, look.titleRise});
    }
    showChosen(kLeft);
}

void TabPair::choose(Side side) {
    // Redraws first, so a listener that calls showChosen to go back to the other tab has the last
    // word.
    showChosen(side);
    listener_(side);
}

void TabPair::showLeftOnly() {
    // Hidden but not removed, because showChosen still sets the pictures and colours of both tabs.
    tabs_[kRight]->setVisible(false);
    tabs_[kLeft]->setPosition(size().at(Anchor::Centre));
}

void TabPair::showChosen(Side chosen) {
    for (const Side side : {kLeft, kRight}) {
        tabs_[side]->setPictures(side == chosen ? look_.chosen : look_.other);
        titles_[side]->setColor(side == chosen ? kCream : kBrown);
    }
}

TabPair* addTabs(Sprite* panel, std::string_view leftTitle, std::string_view rightTitle,
                 TabPair::Listener listener) {
    return place(panel, make<TabPair>(leftTitle, rightTitle, std::move(listener)), Anchor::Top,
                 {0, -kTopInset}, {.z = 1});
}

Widget* addTabPage(Sprite* panel, Picture background) {
    // Assumes tabs in the default look, as addTabs makes them: with a chosen picture 60 high, the
    // page starts 74 below the panel's top.
    return place(panel, imageView(std::move(background)), Anchor::Top,
                 {0, -kTopInset - Picture(TabPair::kPopupTabs.chosen).height()});
}

}  // namespace niu
