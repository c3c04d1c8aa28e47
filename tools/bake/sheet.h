#pragma once

#include "image.h"

namespace bake {

struct Frame {
    std::string name;
    Image image;
};

struct Sheet {
    Image texture;
    std::string plist;
};

// Packs the frames on shelves, each surrounded by copies of its edge pixels.
Sheet packSheet(std::vector<Frame> frames, const std::string& textureName, Fault& fault);

// The pictures in rows with their names and sizes, for a person to look over.
Image drawContactSheet(const std::vector<Frame>& frames, Fault& fault);

}  // namespace bake
