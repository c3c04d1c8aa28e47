#pragma once

#include <functional>

#include "scope.h"

namespace bake {

// One logical line of a catalogue or template, with the lines up to its "end" if it opens a block.
struct Statement {
    int line = 0;
    Words words;
    std::string markup;  // a template's line of plain SVG, which has no words
    std::vector<Statement> body;
};
using Script = std::vector<Statement>;

// A fault starts with the number of the offending line.
Script parseCatalogue(const std::string& text, Fault& fault);
Script parseTemplate(const std::string& text, Fault& fault);

// Carries out "for", "if" and "let", and hands every other statement to the visitor, whose faults are its own
// business. A fault starts with the number of the offending line.
using Visitor = std::function<void(const Statement&, Scope&)>;
void runScript(const Script& script, Scope& scope, const Visitor& visit, Fault& fault);

// "key=value" as its two halves; nothing for a word without a key.
std::optional<std::pair<std::string, std::string>> splitSetting(const std::string& word);
// Expanded "key=value" words, from the given index on.
Values readSettings(const Words& words, size_t first, const Scope& scope, Fault& fault);
// Fills in the defaults, and refuses a key that has none.
Values withDefaults(Values given, const Values& defaults, const std::string& owner, Fault& fault);

}  // namespace bake
