#pragma once

#include "ui/layout.h"

namespace niu {

/// The marquee: a line of text at the top of the screen. Each call makes a node that removes itself; nothing
/// queues or replaces earlier ones. Every type but `kWhiteType` is drawn light yellow.
class speaker : public Node {
public:
    static constexpr short kYellowType = 1;
    static constexpr short kWhiteType = 2;

    speaker(const std::string& text, short marqueeType);

    /// A bar that drops in and scrolls its text. A `clickable` one opens the horn popup's history.
    static void showContent(const std::string& text, short type, bool clickable);
    /// The same inside a bar that is already on screen.
    static void showContentWithBg(Node* bar, const std::string& text, short type, bool clickable);
    /// A short notice that drops in, stays three seconds and leaves.
    static void showLocalContent(const std::string& text, short type);

private:
    static speaker* addToScene(const std::string& text, short type);

    Widget* addHiddenBar();
    void descendText(float restHeight, float overflow);
    void scrollText(float overflow, Action afterwards);

    Ref<Label> text_;
    Ref<Node> inHostBar_;  // All that the line has put into a bar of the scene.
};

/// A short white notice at the top of the screen.
inline void topNotice(const std::string& text) {
    speaker::showLocalContent(text, speaker::kWhiteType);
}

}  // namespace niu
