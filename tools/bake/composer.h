/*
 * Holds the state that one call of compose shares among its steps, so an object can work on only
 * one picture at a time. Parsed templates outlive the call and serve later pictures.
 */
#pragma once

#include "catalogue.h"
#include "drawing.h"

namespace bake {

// Expands a picture's layers, and the templates and pictures that they call on, into one drawing.
class Composer {
public:
    explicit Composer(const Catalogue& catalogue) : catalogue_(catalogue) {}

    Drawing compose(const Entry& picture, Fault& fault);

private:
    struct Size {
        // Returned as it stands after a fault, so a caller must check the fault before it relies
        // on the size.
        double width = 1, height = 1;
    };

    Size sizeOf(const Entry& picture, Fault& fault, int depth = 0) const;
    const Entry* findPicture(const std::string& name, Fault& fault) const;
    void addPicture(const Entry& picture, Fault& fault);
    void addLayers(const Words& words, size_t first, const Scope& scope, const fs::path& folder,
                   Fault& fault);
    void addLayer(const Words& words, const Scope& scope, const fs::path& folder, Fault& fault);
    Size openLayer(Values& settings, const Scope& scope, Fault& fault);
    void addUse(const Values& given, Size size, Fault& fault);
    void addGlyphs(const Values& given, Size size, Fault& fault);
    void addTemplate(const std::string& name, Values given, Size size, const fs::path& folder, Fault& fault);
    const Script* loadTemplate(const fs::path& file, Fault& fault);

    const Catalogue& catalogue_;
    // An empty optional marks a file that could not be read, so it is not tried again.
    std::map<fs::path, std::optional<Script>> templates_;
    Drawing drawing_;
    int depth_ = 0;
    int nextId_ = 0;
};

}  // namespace bake
