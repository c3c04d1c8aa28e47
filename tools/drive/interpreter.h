#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace drive {

class Driver;

/// Runs the commands of scripts; README.md beside this file lists them.
class Interpreter {
public:
    struct Answer {
        bool ok = true;
        std::string text{};
    };
    using Words = std::vector<std::string>;

    explicit Interpreter(Driver& driver) : driver_(driver) {}

    /// A blank line and a comment give an empty `ok`.
    Answer runLine(const std::string& line);
    /// Stops at the first error, which then names the file and the line. `report` hears every answer.
    Answer runFile(const std::filesystem::path& file, const std::function<void(const Answer&)>& report = {});

    static bool isCommand(const std::string& line);

private:
    Answer run(const Words& words);
    std::string expanded(const std::string& line) const;

    /// How many seconds a command waits unless it is told otherwise.
    static constexpr double kPatience = 10;
    static double secondsIn(const Words& arguments, size_t index);
    static Answer failure(std::string text) { return {false, std::move(text)}; }
    /// The texts on screen, to show with a failure where the script had got to.
    static std::string screenSummary();

    // interpreter.cpp: the language itself
    Answer set(const Words& arguments);
    Answer check(const Words& arguments);
    Answer attempt(const Words& arguments);
    Answer include(const Words& arguments);

    // interpreter_input.cpp
    Answer tap(const Words& arguments);
    Answer type(const Words& arguments);
    Answer key(const Words& arguments);
    Answer back(const Words& arguments);
    Answer drag(const Words& arguments);
    Answer wheel(const Words& arguments);
    Answer wait(const Words& arguments);
    Answer background(const Words& arguments);
    Answer foreground(const Words& arguments);
    Answer close(const Words& arguments);
    Answer pick(const Words& arguments);

    // interpreter_checks.cpp
    Answer expect(const Words& arguments);
    Answer gone(const Words& arguments);
    Answer never(const Words& arguments);
    Answer text(const Words& arguments);
    Answer shot(const Words& arguments);
    Answer dump(const Words& arguments);
    Answer server(const Words& arguments);
    Answer coins(const Words& arguments);
    Answer heard(const Words& arguments);
    Answer opened(const Words& arguments);
    Answer ended(const Words& arguments);

    // interpreter_stress.cpp
    Answer monkey(const Words& arguments);
    Answer retreat(const Words& arguments);
    Answer seed(const Words& arguments);
    Answer posts(const Words& arguments);
    Answer record(const Words& arguments);
    Answer havoc(const Words& arguments);

    Driver& driver_;
    std::map<std::string, std::string> variables_;
    std::filesystem::path scriptFolder_;
    bool hadHavoc_ = false;  // Made-up messages name pictures that do not exist.
};

}  // namespace drive
