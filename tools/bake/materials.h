#pragma once

#include "support.h"

namespace bake {

// The shared gradients, patterns and filters of materials.svg, and the colours that a parameter may name.
class Materials {
public:
    explicit Materials(const std::string& svg);

    bool has(const std::string& id) const { return definitions_.contains(id); }
    // An SVG paint for a material, a CSS colour, or a top-to-bottom blend such as "#f00:#800".
    std::string paint(const std::string& colour, Fault& fault) const;
    // A deep shade of the same, for outlines.
    std::string edge(const std::string& colour) const;
    // Only what the drawing refers to, so that changing a material rebakes only its users.
    std::string definitionsFor(const std::string& drawing) const;

private:
    Values definitions_;
};

}  // namespace bake
