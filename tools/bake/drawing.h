#pragma once

#include "support.h"

namespace bake {

// Lettering or an emoji. Setting them is slow, so it waits until a drawing is known to need baking.
struct Insert {
    size_t offset = 0;  // its place in the drawing's body
    bool isEmoji = false;
    double width = 0, height = 0;
    Values settings;
};

// A picture with every template expanded: all that its pixels depend on.
struct Drawing {
    int width = 0, height = 0;
    std::string definitions, body;
    std::vector<Insert> inserts;

    std::string fingerprint() const;
    std::string toSvg(Fault& fault) const;
};

}  // namespace bake
