#include "ui/tab_pair.h"

namespace niu {
namespace {

constexpr char kChosenTab[] = "bxx5_n.png";
constexpr char kOtherTab[] = "bxx51_n.png";
constexpr float kTopInset = 14;

}  // namespace

TabPair::TabPair(std::string_view leftTitle, std::string_view rightTitle, Listener listener)
    : Box({2 * Picture(kChosenTab).width(), Picture(kChosenTab).height()}), listener_(std::move(listener)) {
    for (const Side side : {kLeft, kRight}) {
        Button* tab = button(kOtherTab)->onTap([this, side] { choose(side); });
        tabs_[side] = place(this, tab, side == kLeft ? Anchor::Left : Anchor::Right);
        titles_[side] = place(tab, label(side == kLeft ? leftTitle : rightTitle, 36), Anchor::Bottom, {0, 6});
    }
    showChosen(kLeft);
}

void TabPair::choose(Side side) {
    showChosen(side);
    listener_(side);
}

void TabPair::showChosen(Side chosen) {
    for (const Side side : {kLeft, kRight}) {
        tabs_[side]->setPictures(side == chosen ? kChosenTab : kOtherTab);
        titles_[side]->setColor(side == chosen ? kCream : kBrown);
    }
}

TabPair* addTabs(Sprite* panel, std::string_view leftTitle, std::string_view rightTitle,
                 TabPair::Listener listener) {
    return place(panel, make<TabPair>(leftTitle, rightTitle, std::move(listener)), Anchor::Top,
                 {0, -kTopInset}, {.z = 1});
}

Widget* addTabPage(Sprite* panel, Picture background) {
    return place(panel, imageView(std::move(background)), Anchor::Top,
                 {0, -kTopInset - Picture(kChosenTab).height()});
}

}  // namespace niu
