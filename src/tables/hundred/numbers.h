#pragma once

#include "ui/layout.h"

// The picture numbers of the hundred-player table.
namespace niu {

/// Gold figures for a gain, silver ones for a loss; both have the signs.
inline AtlasLabel* resultNumber(std::string_view text, bool gain) {
    return atlasLabel(text, gain ? "shuzi3_n.png" : "shuzi4_n.png", {22, 34}, '+');
}

/// Scales a node down if it is wider than that.
template <class T>
T* shrunkTo(float width, T* node) {
    node->setScale(node->width() > width ? width / node->width() : 1);
    return node;
}

}  // namespace niu
