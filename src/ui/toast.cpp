#include "ui/toast.h"

#include "ui/layout.h"

namespace niu {

void myAutoRemoveAlert::showContent(const std::string& text) {
    runningScene()->add(make<myAutoRemoveAlert>(), {.z = kOverlayZ})->show(text);
}

void myAutoRemoveAlert::show(const std::string& text) {
    constexpr float kPadding = 20;
    const Picture ground("xtk.png");
    Label* line = label(text, 28)->fitWidth(visibleSize().width - 4 * kPadding);
    Widget* bar = put(this, nineSlice(ground, {line->width() + 2 * kPadding, ground.height()}),
                      screenAt(Anchor::Centre));
    place(bar, line);

    setOpacity(0);
    run(act::sequence({act::fadeIn(0.6f), act::delay(1.2f), act::fadeOut(0.6f), act::removeSelf()}));
}

}  // namespace niu
