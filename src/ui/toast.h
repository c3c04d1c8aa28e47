#pragma once

#include "app/prelude.h"
#include "engine/scene/node.h"

namespace niu {

/// The toast: a line in the middle of the screen that fades in, stays a moment and removes itself. Earlier
/// ones move up to make room.
class myAutoRemoveAlert : public Node {
public:
    static void showContent(const std::string& text);

private:
    void show(const std::string& text);
};

inline void toast(const std::string& text) {
    myAutoRemoveAlert::showContent(text);
}

}  // namespace niu
