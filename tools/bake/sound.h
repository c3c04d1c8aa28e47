#pragma once

#include "catalogue.h"

namespace bake {

// One voice of a sound: a sox recipe, a run of notes, a spoken phrase or a tune.
struct SoundPart {
    std::string kind;
    bool follows = false;  // starts when the part before it ends
    Values settings;
    Words effects;      // for sox
    std::string score;  // a tune's ABC notation
};

// A sound's recipe, expanded: all that its samples depend on.
class Sound {
public:
    Sound(const Entry& entry, Fault& fault);

    std::string fingerprint() const;
    std::string toMp3(Fault& fault) const;

private:
    std::vector<SoundPart> parts_;
};

}  // namespace bake
