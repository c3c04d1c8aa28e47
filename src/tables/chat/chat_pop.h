#pragma once

#include "ui/layout.h"

namespace niu {

/// A speech bubble. It shows one line at a time, scrolls a longer text through, and removes itself. Each seat
/// position has one slot among its parent's children, so a new bubble replaces the last one from there.
class ChatPop : public Node {
public:
    explicit ChatPop(const std::string& text);

    /// Over the player box around `boxCenter`, at the seat position 1 to 5 of the five-seat table.
    static void show(int position, Vec2 boxCenter, const std::string& text, Node* parent);
    /// The hundred-player table's only bubble, with its top left corner at `point`.
    static void showInHundred(Vec2 point, const std::string& text, Node* parent);

private:
    static ChatPop* replace(int slot, const std::string& text, Node* parent);
    void dismiss() { removeFromParent(); }

    Ref<Sprite> background;
    Ref<Box> textClip;
};

}  // namespace niu
