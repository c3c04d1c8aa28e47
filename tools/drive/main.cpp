/*
 * Runs drive commands from a script file or, without one, from standard input. A script stops at
 * its first error, which decides the exit status; standard input is read to its end whatever
 * fails. The driver has to start before any command runs.
 */
#include <iostream>

#include "tools/drive/driver.h"
#include "tools/drive/interpreter.h"

namespace {

// Line breaks become blanks to keep one answer per line, and std::endl flushes so a waiting reader
// gets it immediately.
void print(const drive::Interpreter::Answer& answer) {
    std::string text = answer.text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::cout << (answer.ok ? "ok" : "error") << (text.empty() ? "" : " ") << text << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    niu::CommandLine options;
    if (const auto status = options.parse(niu::CommandLine::Program::Driver, argc, argv)) return *status;
    drive::Driver driver;
    if (const auto fault = driver.start(options)) {
        std::cerr << "niuniu-drive: " << *fault << '\n';
        return niu::CommandLine::kBadUsage;
    }

    drive::Interpreter interpreter(driver);
    if (!options.script.empty())
        return interpreter.runFile(options.script, print).ok ? EXIT_SUCCESS : EXIT_FAILURE;
    for (std::string line; std::getline(std::cin, line);) {
        if (drive::Interpreter::isCommand(line)) print(interpreter.runLine(line));
    }
    return EXIT_SUCCESS;
}
