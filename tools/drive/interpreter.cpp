/*
 * Runs scripts in which each line is a command with its arguments and yields an Answer: whether it
 * succeeded, and a text. runFile takes the lines in turn and stops at the first failure; runLine
 * fills in the variables, splits the line into words and passes them to run, which looks the
 * command up in a table. set, try and include lead back into run or runFile, so commands can nest.
 * Variables belong to the interpreter rather than to one script, while the script folder follows
 * the file being read.
 */
#include "tools/drive/interpreter.h"

#include <fstream>

#include "app/myinfo.h"
#include "engine/storage/assets.h"
#include "tools/drive/driver.h"
#include "tools/drive/target.h"

namespace drive {

using namespace engine;
using Answer = Interpreter::Answer;
using Words = Interpreter::Words;

namespace {

/// Splits at blanks that are not inside double quotes, and keeps the quotes.
Words split(const std::string& line) {
    // The last word is the one being filled, and a blank opens another only if it has something in
    // it, so a row of blanks makes no empty words. The line `tap "Sign in"  2` gives three words:
    // tap, "Sign in" and 2. An unclosed quote takes in the rest of the line.
    Words words(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (quoted || !std::isspace(static_cast<unsigned char>(c))) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    // Blanks at the end, or an empty line, leave a last word with nothing in it.
    if (words.back().empty()) words.pop_back();
    return words;
}

}  // namespace

// A missing argument means the default patience, but one that is no number means 0 seconds, which
// is what atof returns for it.
double Interpreter::secondsIn(const Words& arguments, size_t index) {
    return index < arguments.size() ? std::atof(arguments[index].c_str()) : kPatience;
}

std::string Interpreter::screenSummary() {
    std::string texts;
    for (const Drawn& drawn : inspectScreen()) {
        if (!drawn.appearance.text.empty()) texts += " [" + validUtf8(drawn.appearance.text, 40) + "]";
    }
    std::replace(texts.begin(), texts.end(), '\n', ' ');
    return "; the screen says" + texts;
}

bool Interpreter::isCommand(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] != '#';
}

Answer Interpreter::runLine(const std::string& line) {
    if (!isCommand(line)) return {};
    driver_.commandStarts();
    // Variables are filled in before the split, so a value with blanks becomes several words
    // unless the script puts quotes around it.
    Answer answer = run(split(expanded(line)));
    // This check and the next apply to a command that succeeded; a failed one keeps its own text.
    if (answer.ok && !hadHavoc_ && !missingAssets().empty())
        return failure("the asset " + *missingAssets().begin() + " is missing");
    if (answer.ok && driver_.fault()) return failure(*driver_.fault());
    return answer;
}

Answer Interpreter::runFile(const std::filesystem::path& file,
                            const std::function<void(const Answer&)>& report) {
    std::ifstream lines(file);
    Answer answer = lines ? Answer{} : failure("cannot read " + file.string());
    // An include inside this file moves the folder to its own and must put it back, or the next
    // include here would look in the wrong place.
    const auto outerFolder = std::exchange(scriptFolder_, file.parent_path());
    int number = 0;
    for (std::string line; answer.ok && std::getline(lines, line);) {
        // Comments and blank lines count too, so that the number matches the file.
        ++number;
        if (!isCommand(line)) continue;
        answer = runLine(line);
        // Each enclosing script puts its own place in front, so a failure in an included file
        // reads like `outer:3: inner:7: unknown command`.
        if (!answer.ok) answer.text = fmt::format("{}:{}: {}", file.filename().string(), number, answer.text);
        if (report) report(answer);
    }
    scriptFolder_ = outerFolder;
    return answer;
}

std::string Interpreter::expanded(const std::string& line) const {
    const size_t mark = line.find('$');
    if (mark == std::string::npos) return line;
    size_t end = mark + 1;
    while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
        ++end;

    const std::string name = line.substr(mark + 1, end - mark - 1);
    // Later sources win: the environment, then a variable of the script, then the player's own
    // number for uid. An unknown name stays as written, with its dollar sign.
    std::string value = "$" + name;
    if (const char* inherited = std::getenv(name.c_str())) value = inherited;
    if (const auto found = variables_.find(name); found != variables_.end()) value = found->second;
    if (name == "uid") value = std::to_string(niu::me().uid);
    // The rest of the line is expanded, but not the value, so a value that contains a dollar sign
    // cannot make this go round forever.
    return line.substr(0, mark) + value + expanded(line.substr(end));
}

Answer Interpreter::run(const Words& words) {
    struct Command {
        Answer (Interpreter::*run)(const Words&);
        size_t leastArguments;
    };
    using I = Interpreter;
    // The count is a minimum that run checks before the call, so a method may read that many
    // arguments without looking. Surplus ones are passed on.
    static const std::map<std::string, Command> commands = {
        {"tap", {&I::tap, 1}},         {"expect", {&I::expect, 1}},
        {"gone", {&I::gone, 1}},       {"never", {&I::never, 1}},
        {"text", {&I::text, 1}},       {"type", {&I::type, 1}},
        {"key", {&I::key, 1}},         {"back", {&I::back, 0}},
        {"drag", {&I::drag, 2}},       {"wheel", {&I::wheel, 2}},
        {"wait", {&I::wait, 1}},       {"background", {&I::background, 0}},
        {"shot", {&I::shot, 1}},       {"foreground", {&I::foreground, 0}},
        {"dump", {&I::dump, 0}},       {"monkey", {&I::monkey, 1}},
        {"server", {&I::server, 1}},   {"coins", {&I::coins, 0}},
        {"heard", {&I::heard, 1}},     {"opened", {&I::opened, 1}},
        {"pick", {&I::pick, 1}},       {"ended", {&I::ended, 0}},
        {"set", {&I::set, 2}},         {"check", {&I::check, 3}},
        {"retreat", {&I::retreat, 0}}, {"seed", {&I::seed, 1}},
        {"record", {&I::record, 1}},   {"havoc", {&I::havoc, 1}},
        {"try", {&I::attempt, 1}},     {"include", {&I::include, 1}},
        {"posts", {&I::posts, 1}},     {"close", {&I::close, 0}},
    };
    const auto found = words.empty() ? commands.end() : commands.find(words[0]);
    if (found == commands.end()) return failure("unknown command");
    const Words arguments(words.begin() + 1, words.end());
    if (arguments.size() < found->second.leastArguments) return failure(words[0] + " needs more arguments");
    return (this->*found->second.run)(arguments);
}

Answer Interpreter::set(const Words& arguments) {
    const Answer answer = run({arguments.begin() + 1, arguments.end()});
    // The text is stored even when the command failed. `set x try tap OK` leaves yes or no in x.
    variables_[arguments[0]] = answer.text;
    return answer;
}

Answer Interpreter::check(const Words& arguments) {
    // The left side's sum less the right side's.
    int64_t balance = 0, side = 1, sign = 1;
    // Stays empty when no relation is given, and then the check fails whatever the balance.
    std::string relation;
    for (const std::string& word : arguments) {
        if (word == "+" || word == "-") {
            sign = word == "+" ? 1 : -1;
        } else if (word == "==" || word == "!=" || word == "<" || word == ">") {
            relation = word;
            side = -1;
        } else if (word == std::to_string(leadingNumber(word))) {
            // A number must print back exactly as it was written, so 007 or 5x is refused. The
            // sign applies to one number and returns to plus: 9 - 2 == 7 adds 9, takes away 2,
            // then takes away 7 for the right side, which leaves 0.
            balance += side * std::exchange(sign, 1) * leadingNumber(word);
        } else {
            return failure(word + " is not a number");
        }
    }
    const bool holds = (relation == "==" && balance == 0) || (relation == "!=" && balance != 0) ||
                       (relation == "<" && balance < 0) || (relation == ">" && balance > 0);
    return holds ? Answer{} : failure(fmt::format("{} does not hold", fmt::join(arguments, " ")));
}

Answer Interpreter::attempt(const Words& arguments) {
    // Succeeds either way, so a script can go on after a command that fails; the reason for the
    // failure is dropped.
    return {true, run(arguments).ok ? "yes" : "no"};
}

Answer Interpreter::include(const Words& arguments) {
    // The path counts from the folder of the including script, unless it is absolute, in which
    // case it replaces that folder.
    return runFile(scriptFolder_ / unquoted(arguments[0]));
}

}  // namespace drive
