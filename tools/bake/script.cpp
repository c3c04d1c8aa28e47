/*
 * Reads the languages of catalogues and templates and runs their control statements. Both parsers
 * build a flat list of statements with line numbers, which nest folds into a tree by matching
 * blocks with their "end". runScript walks the tree, expands the words of control statements in
 * the current scope and hands the other statements over unexpanded. Faults of a single line or
 * statement are collected in an inner Fault, and locate adds the line number when it passes them
 * on, so faults from nested blocks are not numbered twice.
 */
#include "script.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int kLongestLoop = 10000;

// Splits at spaces outside quotes and {{ }}. A '#' starts a comment unless it could be a colour.
Words splitWords(const std::string& line, Fault& fault) {
    Words words;
    bool quoted = false, braced = false, inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Spaces inside an expression do not split it. The braces stay in the word for
        // Scope::expand to find.
        if (line.compare(i, 2, "{{") == 0) braced = true;
        if (line.compare(i, 2, "}}") == 0) braced = false;
        if (!quoted && !braced && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        // At the start of a line "#f00" is a comment too; after another word it is kept as a
        // colour, and only "# " starts a comment.
        if (!inWord && c == '#' && (words.empty() || line[i + 1] == ' ')) break;
        // An opening quote also gets here, so a pair of quotes with nothing inside makes an empty
        // word.
        if (!inWord) words.emplace_back();
        inWord = true;
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        // An escaped n is a line break, and another escaped character stands for itself, such as a
        // quote. A backslash before a space or at the end of the line is kept, for parseCatalogue
        // to read as a continuation.
        if (c == '\\' && i + 1 < line.size() && line[i + 1] != ' ') c = line[++i] == 'n' ? '\n' : line[i];
        words.back() += c;
    }
    if (quoted) fault.set("a quote is never closed");
    return words;
}

bool opensBlock(const Statement& statement) {
    if (statement.words.empty()) return false;
    const auto& word = statement.words[0];
    return word == "for" || word == "if" || word == "sheet";
}

void locate(const Fault& inner, int line, Fault& fault) {
    if (inner) fault.set(fmt::format("{}: {}", line, inner.message()));
}

Script nest(Script flat, Fault& fault) {
    // The first entry is a root for the top level. The entries after it are the blocks still open,
    // innermost last.
    Script open(1);
    for (auto& statement : flat) {
        if (opensBlock(statement)) {
            open.push_back(std::move(statement));
            continue;
        }
        if (statement.words == Words{"end"}) {
            if (open.size() == 1) {
                fault.set(fmt::format("{}: 'end' closes nothing", statement.line));
                return {};
            }
            // The finished block replaces its "end" and then joins the body of the block around
            // it.
            statement = std::move(open.back());
            open.pop_back();
        }
        open.back().body.push_back(std::move(statement));
    }
    if (open.size() > 1)
        fault.set(fmt::format("{}: '{}' has no 'end'", open.back().line, open.back().words[0]));
    return std::move(open[0].body);
}

Words loopItems(const Words& words, const Scope& scope, Fault& fault) {
    if (words.size() == 5 && words[3] == "chars") return characters(scope.expand(words[4], fault));
    Words items;
    for (size_t i = 3; i < words.size(); ++i) {
        const std::string item = scope.expand(words[i], fault);
        const size_t dots = item.find("..");
        const auto first = parseNumber(item.substr(0, dots));
        // "1..3" gives 1, 2 and 3, while a text with dots but no number before them, such as
        // "a..b", stays one item.
        if (dots == std::string::npos || !first) {
            items.push_back(item);
            continue;
        }
        const double last = toNumber(item.substr(dots + 2), fault);
        if (last - *first > kLongestLoop) fault.set("the range is too long");
        // Both ends are included, and an end below the start gives no items. The check of the
        // fault keeps a range that is too long from being filled.
        for (double n = *first; n <= last && !fault; ++n) items.push_back(formatNumber(n));
    }
    return items;
}

std::vector<Scope> loopScopes(const Words& words, const Scope& scope, Fault& fault) {
    if (words.size() < 4 || words[2] != "in") {
        fault.set("expected 'for NAMES in ITEMS'");
        return {};
    }
    const Words names = split(words[1], ',');
    std::vector<Scope> scopes;
    for (const auto& item : loopItems(words, scope, fault)) {
        // With a single name the item is not split, so it may contain colons, as a blend of
        // colours does.
        const Words fields = names.size() == 1 ? Words{item} : split(item, ':');
        if (fields.size() != names.size()) {
            fault.set("'" + item + "' does not match '" + words[1] + "'");
            return {};
        }
        // Each pass gets its own copy, so a "let" in the body reaches neither the next pass nor
        // the code after the loop.
        Scope inner = scope;
        inner.values[names[0] + "_index"] = formatNumber(scopes.size());
        for (size_t i = 0; i < names.size(); ++i) inner.values[names[i]] = fields[i];
        scopes.push_back(std::move(inner));
    }
    return scopes;
}

bool holds(const Words& words, const Scope& scope, Fault& fault) {
    if (words.size() != 2) fault.set("expected 'if {{CONDITION}}'");
    const std::string value = scope.expand(words.back(), fault);
    return !fault && !value.empty() && value != "0";
}

}  // namespace

Script parseCatalogue(const std::string& text, Fault& fault) {
    Script flat;
    size_t statementIndent = 0;
    bool continued = false;
    int number = 0;
    for (const auto& line : split(text, '\n')) {
        Fault inner;
        Words words = splitWords(line, inner);
        locate(inner, ++number, fault);
        if (words.empty()) continue;
        const size_t indent = line.find_first_not_of(" \t");
        // A line indented deeper than the statement's first line continues it: "let a=1" followed
        // by a deeper "b=2" is one statement. After a block's opening line, deeper lines are its
        // body instead.
        if (!continued && (flat.empty() || indent <= statementIndent || opensBlock(flat.back()))) {
            flat.emplace_back().line = number;
            statementIndent = indent;
        }
        // A final backslash joins the next line whatever its indent, and is itself dropped from
        // the words.
        continued = words.back() == "\\";
        flat.back().words.insert(flat.back().words.end(), words.begin(), words.end() - continued);
    }
    std::erase_if(flat, [](const Statement& statement) { return statement.words.empty(); });
    return nest(std::move(flat), fault);
}

Script parseTemplate(const std::string& text, Fault& fault) {
    Script flat;
    for (const auto& line : split(text, '\n')) {
        // Blank lines and comments get a statement as well, so the size of the list is the current
        // line number.
        Statement& statement = flat.emplace_back();
        statement.line = int(flat.size());
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        Fault inner;
        if (line[start] == '@') {
            statement.words = splitWords(line.substr(start + 1), inner);
        } else if (!(line.compare(start, 4, "<!--") == 0 && line.ends_with("-->"))) {
            statement.markup = line + "\n";
        }
        locate(inner, statement.line, fault);
    }
    return nest(std::move(flat), fault);
}

void runScript(const Script& script, Scope& scope, const Visitor& visit, Fault& fault) {
    for (const auto& statement : script) {
        const Words& words = statement.words;
        const std::string keyword = words.empty() ? "" : words[0];
        Fault inner;
        if (keyword == "for") {
            for (auto& pass : loopScopes(words, scope, inner)) {
                if (!inner) runScript(statement.body, pass, visit, fault);
            }
        } else if (keyword == "if") {
            // Unlike a loop, the body shares the scope, so a "let" inside an "if" remains in force
            // after it.
            if (holds(words, scope, inner)) runScript(statement.body, scope, visit, fault);
        } else if (keyword == "let") {
            // Words are read one by one, so later ones can use earlier ones: "let a=2 b={{a*3}}"
            // sets b to 6.
            for (size_t i = 1; i < words.size(); ++i) {
                for (const auto& [key, value] : readSettings({words[i]}, 0, scope, inner))
                    scope.values[key] = value;
            }
        } else {
            visit(statement, scope);
        }
        locate(inner, statement.line, fault);
    }
}

std::optional<std::pair<std::string, std::string>> splitSetting(const std::string& word) {
    const size_t sign = word.find('=');
    // An equals sign inside an expression does not count, so "{{a==1}}" is no setting, while
    // "a=b=c" sets a to "b=c".
    if (sign == std::string::npos || sign == 0 || word.find("{{") < sign) return std::nullopt;
    return std::pair(word.substr(0, sign), word.substr(sign + 1));
}

Values readSettings(const Words& words, size_t first, const Scope& scope, Fault& fault) {
    Values settings;
    for (size_t i = first; i < words.size(); ++i) {
        if (const auto setting = splitSetting(words[i])) {
            settings[setting->first] = scope.expand(setting->second, fault);
        } else {
            fault.set("expected key=value, not '" + words[i] + "'");
        }
    }
    return settings;
}

Values withDefaults(Values given, const Values& defaults, const std::string& owner, Fault& fault) {
    for (const auto& [key, value] : given) {
        if (!defaults.contains(key)) fault.set("'" + owner + "' has no parameter '" + key + "'");
    }
    // Inserting skips keys that are already present, so given values win over defaults.
    given.insert(defaults.begin(), defaults.end());
    return given;
}

}  // namespace bake
