#pragma once

#include "ui/single_instance.h"

namespace niu {

/// The bubble that shows the latest chat line for four seconds, scrolling a long one through its window.
class DTChatPop : public Sprite, public SingleInstance<DTChatPop> {
public:
    explicit DTChatPop(const std::string& line);

    /// Replaces the bubble on screen.
    static void show(const std::string& line, Node* parent) { reopenOn(parent, line)->setZ(1); }
};

}  // namespace niu
