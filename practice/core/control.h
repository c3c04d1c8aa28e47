#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace practice {

using Words = std::vector<std::string>;

/// The answer to a control verb: a result text, or the reason why it failed.
struct ControlResult {
    bool ok = true;
    std::string text = {};

    static ControlResult error(std::string reason) { return {false, std::move(reason)}; }
};

/// The words after a verb.
struct Arguments {
    Words words;

    size_t size() const { return words.size(); }
    /// The word as a number; 0 when it is none. Words that the usage calls UID or N have been checked.
    int64_t number(size_t index) const;
    int integer(size_t index) const;
    /// The words from `index` on, joined by spaces.
    std::string text(size_t index) const;
};

/// The verbs with which test scripts steer the server.
class Control {
public:
    using Verb = std::function<ControlResult(const Arguments&)>;

    /// `usage` is the verb and its arguments, as in "coins UID [N]". They are checked before the verb
    /// runs: UID and N are whole numbers, brackets mark what may be left out, and "..." takes the rest.
    void add(const std::string& usage, Verb verb);
    ControlResult run(const Words& words) const;

private:
    struct Entry {
        Words usage;
        Verb verb;
    };

    std::map<std::string, Entry> verbs_;
};

}  // namespace practice
