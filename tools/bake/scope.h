#pragma once

#include "materials.h"

namespace bake {

// Named values, and the expressions that use them.
struct Scope {
    const Materials* materials = nullptr;
    Values values;

    // The values of a comma-separated list of expressions.
    Words evaluate(const std::string& expressions, Fault& fault) const;
    // The text with every {{expression}} replaced by its value.
    std::string expand(const std::string& text, Fault& fault, bool forXml = false) const;
};

}  // namespace bake
