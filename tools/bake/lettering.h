#pragma once

#include "drawing.h"

namespace bake {

// Text as SVG outlines, shrunk to fit its box and centred by its ink.
std::string drawLettering(const Insert& insert, Fault& fault);

// A colour emoji as an embedded image, since librsvg draws colour fonts as black blots.
std::string drawEmoji(const Insert& insert, Fault& fault);

}  // namespace bake
