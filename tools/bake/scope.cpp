/*
 * Evaluates small expressions and replaces the {{ }} parts of a text with their results.
 * Scope::expand cuts out each expression and gives it to evaluate, which runs a fresh Parser over
 * it. The parser computes while it reads, with a method for each level of precedence from list
 * down to atom, and all of them advance one shared position. An error is noted in the Fault and
 * parsing goes on with a substitute, so a result counts only if the fault is unset.
 */
#include "scope.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Angles are in degrees. "rand" is a hash, not a generator: the same number gives the same value,
// from 0 up to but not including 1.
const std::map<std::string, double (*)(double)> kUnaryFunctions = {
    {"abs", [](double x) { return std::abs(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"round", [](double x) { return std::round(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"sin", [](double x) { return std::sin(x * kDegree); }},
    {"cos", [](double x) { return std::cos(x * kDegree); }},
    {"rand", [](double x) { return std::stoi(digest(formatNumber(x)).substr(0, 4), nullptr, 16) / 65536.0; }},
};

// Recursive descent. Every value is a text, read as a number where arithmetic needs one.
class Parser {
public:
    Parser(const std::string& text, const Scope& scope, Fault& fault)
        : text_(text), scope_(scope), fault_(fault) {}

    Words parse() {
        Words result = list();
        // The last failed take has skipped trailing spaces, so whatever remains is text that no
        // rule could read.
        if (at_ < text_.size()) return {unreadable()};
        return result;
    }

private:
    std::string unreadable() {
        fault_.set("cannot read the expression '" + text_ + "'");
        return {};
    }

    double number(const std::string& value) { return toNumber(value, fault_); }

    // Skips spaces even when the sign does not match, and atom relies on that to find the start of
    // a word.
    bool take(const std::string& sign) {
        while (text_[at_] == ' ') ++at_;
        if (text_.compare(at_, sign.size(), sign) != 0) return false;
        at_ += sign.size();
        return true;
    }

    Words list() {
        Words values{comparison()};
        while (take(",")) values.push_back(comparison());
        return values;
    }

    std::string comparison() {
        const std::string left = sum();
        // Equality compares texts, the other signs compare numbers. "<=" must be tried before "<",
        // which would match its first character and leave the "=" unread.
        if (take("==")) return formatNumber(left == sum());
        if (take("!=")) return formatNumber(left != sum());
        if (take("<=")) return formatNumber(number(left) <= number(sum()));
        if (take(">=")) return formatNumber(number(left) >= number(sum()));
        if (take("<")) return formatNumber(number(left) < number(sum()));
        if (take(">")) return formatNumber(number(left) > number(sum()));
        return left;
    }

    std::string sum() {
        std::string value = product();
        while (take("+") || take("-")) {
            // The sign has to be read before product() moves the position. The loop groups from
            // the left, so 7-2-1 is 4.
            const double sign = text_[at_ - 1] == '+' ? 1 : -1;
            value = formatNumber(number(value) + sign * number(product()));
        }
        return value;
    }

    std::string product() {
        std::string value = atom();
        while (take("*") || take("/") || take("%")) {
            const char sign = text_[at_ - 1];
            const double a = number(value), b = number(atom());
            if (sign != '*' && b == 0) fault_.set("division by zero in '" + text_ + "'");
            value = formatNumber(sign == '*' ? a * b : sign == '/' ? a / b : std::fmod(a, b));
        }
        return value;
    }

    std::string atom() {
        if (take("-")) return formatNumber(-number(atom()));
        if (take("(")) {
            // Brackets hold a single value; a comma is accepted only in a call or at the top
            // level.
            const std::string value = comparison();
            return take(")") ? value : unreadable();
        }
        const size_t start = at_;
        if (take("'")) {
            const size_t end = text_.find('\'', at_);
            if (end == std::string::npos) return unreadable();
            at_ = end + 1;
            // For 'ab' at position 0, start is 0 and end is 3, which leaves the two letters. A
            // quoted text cannot contain a single quote.
            return text_.substr(start + 1, end - start - 1);
        }
        while (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_' || text_[at_] == '.')
            ++at_;
        const std::string word = text_.substr(start, at_ - start);
        if (word.empty()) return unreadable();
        if (const auto value = parseNumber(word)) return formatNumber(*value);
        if (take("(")) {
            const Words arguments = list();
            return take(")") ? call(word, arguments) : unreadable();
        }
        if (scope_.values.contains(word)) return scope_.values.at(word);
        fault_.set("unknown name '" + word + "'");
        return {};
    }

    std::string call(const std::string& name, const Words& arguments) {
        // list() yields at least one value, so there is a first argument to refer to.
        const std::string& first = arguments[0];
        const size_t count = arguments.size();
        if (count == 1) {
            if (kUnaryFunctions.contains(name)) return formatNumber(kUnaryFunctions.at(name)(number(first)));
            if (name == "len") return formatNumber(characters(first).size());
            if (name == "paint") return scope_.materials->paint(first, fault_);
            if (name == "edge") return scope_.materials->edge(first);
        }
        if (name == "min" || name == "max") {
            // The comparison is numeric, but the winner is returned as the text it was.
            const auto less = [&](const auto& a, const auto& b) { return number(a) < number(b); };
            const auto range = std::minmax_element(arguments.begin(), arguments.end(), less);
            return name == "min" ? *range.first : *range.second;
        }
        // Both branches were evaluated before the call, so a fault in the one not chosen still
        // counts.
        if (name == "if" && count == 3) return arguments[first.empty() || first == "0" ? 2 : 1];
        if (name == "has" && count == 2) return formatNumber(first.find(arguments[1]) != std::string::npos);
        // Fills with zeros on the left: pad(7, 3) gives 007.
        if (name == "pad" && count == 2)
            return fmt::format("{:0>{}}", first, std::clamp(int(number(arguments[1])), 1, 20));
        // Choices count from 0: pick(1, 'a', 'b') returns arguments[2], which is 'b'.
        if (name == "pick" && number(first) >= 0 && number(first) + 1 < count)
            return arguments[size_t(number(first)) + 1];
        fault_.set("unknown function or wrong arguments: '" + name + "'");
        return {};
    }

    const std::string& text_;
    const Scope& scope_;
    Fault& fault_;
    size_t at_ = 0;
};

}  // namespace

Words Scope::evaluate(const std::string& expressions, Fault& fault) const {
    return Parser(expressions, *this, fault).parse();
}

std::string Scope::expand(const std::string& text, Fault& fault, bool forXml) const {
    std::string result;
    size_t done = 0;
    for (size_t open; (open = text.find("{{", done)) != std::string::npos;) {
        const size_t close = text.find("}}", open);
        if (close == std::string::npos) {
            // The remaining text is then kept as it stands, braces included.
            fault.set("'{{' is never closed");
            break;
        }
        result += text.substr(done, open - done);
        const char* separator = "";
        for (const auto& value : evaluate(text.substr(open + 2, close - open - 2), fault)) {
            result += separator + (forXml ? escapeXml(value) : value);
            separator = ",";
        }
        // Continues in the source text, not in the result, so braces within a value are not
        // expanded again.
        done = close + 2;
    }
    return result + text.substr(done);
}

}  // namespace bake
