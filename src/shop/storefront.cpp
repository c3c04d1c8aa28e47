#include "shop/storefront.h"

#include "services/audio_manage.h"
#include "ui/transitions.h"

namespace niu {
namespace {

constexpr float kBarShadow = 12;
constexpr TabPair::Look kBarTabs{"duih4_n.png", "duih41_n.png", 40, 14};

}  // namespace

Storefront::Storefront(std::string_view leftTitle, std::string_view rightTitle) {
    place(this, sprite("duih1_n.jpg"), Anchor::Centre, {}, {.z = -2});
    bar_ = place(this, sprite("duih2_n.png"), Anchor::Top, {}, {.z = 1});
    const Picture strip("duih3_n.png");
    place(bar_, nineSlice(strip, {width(), strip.height()}), Anchor::Bottom, {0, kBarShadow});

    const auto onTab = [this](TabPair::Side side) {
        playClick();
        showTab(side);
    };
    tabs_ =
        place(bar_, make<TabPair>(leftTitle, rightTitle, onTab, kBarTabs), Anchor::Bottom, {0, kBarShadow});
    Button* back = button("room83_n.png", "room83_s.png")->onTap(withClick(myTransition::popScene));
    put(this, back, {20, height() - 0.4f * bar_->height()}, Anchor::Left, {.z = 2});
}

Size Storefront::pageSize() const {
    return {width(), height() - bar_->height() + kBarShadow};
}

float Storefront::cornerWidth() const {
    return (width() - tabs_->width()) / 2;
}

void Storefront::onKeyReleased(Key key) {
    if (key == Key::Back) myTransition::popScene();
}

}  // namespace niu
