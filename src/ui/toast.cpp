/*
 * Places a text on the running scene in a node that times its own removal, so no caller has to
 * keep or clean up a toast.
 */
#include "ui/toast.h"

#include "ui/layout.h"

namespace niu {
namespace {

constexpr char kGround[] = "xtk.png";

}  // namespace

void myAutoRemoveAlert::showContent(const std::string& text) {
    // Toasts often come in pairs, and the later one would hide the earlier.
    for (const Ref<Node>& child : runningScene()->children())
        if (auto* earlier = dynamic_cast<myAutoRemoveAlert*>(child.get()))
            earlier->run(act::moveBy(0.15f, {0, Picture(kGround).height() + 6}));
    // Added after the loop, which would otherwise lift the new toast too.
    runningScene()->add(make<myAutoRemoveAlert>(), {.z = kOverlayZ})->show(text);
}

void myAutoRemoveAlert::show(const std::string& text) {
    constexpr float kPadding = 20;
    const Picture ground(kGround);
    // Two paddings go to the bar and two stay as screen margin, so the widest bar is the visible
    // width minus 40.
    Label* line = label(text, 28)->fitWidth(visibleSize().width - 4 * kPadding);
    Widget* bar = put(this, nineSlice(ground, {line->width() + 2 * kPadding, ground.height()}),
                      screenAt(Anchor::Centre));
    place(bar, line);

    setOpacity(0);
    run(act::sequence({act::fadeIn(0.6f), act::delay(1.2f), act::fadeOut(0.6f), act::removeSelf()}));
}

}  // namespace niu
