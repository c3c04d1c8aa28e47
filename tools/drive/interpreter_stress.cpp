// Random play, and servers that misbehave.

#include "tools/drive/driver.h"
#include "tools/drive/havoc.h"
#include "tools/drive/interpreter.h"
#include "tools/drive/monkey.h"
#include "tools/drive/target.h"

namespace drive {

using namespace engine;
using Answer = Interpreter::Answer;

namespace {

/// Half a minute of the simulated clock.
constexpr int64_t kLongestHeldFrames = 900;

}  // namespace

Answer Interpreter::monkey(const Words& arguments) {
    std::map<std::string, int> stepsByScene;
    for (int64_t steps = leadingNumber(arguments[0]); steps > 0; --steps) {
        // The step is counted before it is made, so it belongs to the scene it started in, even if
        // it leads to another.
        ++stepsByScene[sceneName()];
        monkeyStep(driver_);
    }
    Answer answer{true, "visited"};
    // The map is sorted, so the scenes come in order of name whatever the route was, as in
    // "visited lobbyScene=7".
    for (const auto& [scene, steps] : stepsByScene) answer.text += fmt::format(" {}={}", scene, steps);
    return answer;
}

Answer Interpreter::retreat(const Words&) {
    return retreatToLobby(driver_) ? Answer{} : failure("trapped in " + sceneName() + screenSummary());
}

Answer Interpreter::seed(const Words& arguments) {
    driver_.reseed(leadingNumber(arguments[0]));
    return {};
}

Answer Interpreter::posts(const Words& arguments) {
    // A `keep` without a second word falls through to the error below, as it has to say whose
    // answers to keep.
    if (arguments[0] == "keep" && arguments.size() > 1) {
        http::keepAnswersTo(unquoted(arguments[1]));
        return {};
    }
    if (arguments[0] == "let-go") {
        // With a second word only the answers kept for it are let go, otherwise the call without a
        // filter is made.
        if (arguments.size() > 1) {
            http::letGoOfKeptAnswers(unquoted(arguments[1]));
        } else {
            http::letGoOfKeptAnswers();
        }
        return {};
    }
    if (arguments[0] != "shuffled" && arguments[0] != "in-order")
        return failure("posts are shuffled or in-order, or their answers are kept or let go");
    const int64_t longestHold = arguments.size() > 1 ? leadingNumber(arguments[1]) : http::kLongestHold;
    // The range is tested on the 64-bit number, before the cast to int, so a huge value is refused
    // and not cut down to a valid one.
    if (longestHold < 0 || longestHold > kLongestHeldFrames)
        return failure("posts are held for 0 to 900 frames");
    return driver_.shufflePosts(arguments[0] == "shuffled", static_cast<int>(longestHold))
               ? Answer{}
               : failure("posts can be ordered on the simulated clock only");
}

Answer Interpreter::record(const Words& arguments) {
    // Recording goes on after this command, while later commands run.
    return driver_.traffic().recordTo(unquoted(arguments[0])) ? Answer{}
                                                              : failure("cannot write " + arguments[0]);
}

Answer Interpreter::havoc(const Words& arguments) {
    // Set before the first made-up message goes out, and not reset here, because the effects may
    // show up in later commands.
    hadHavoc_ = true;
    wreakHavoc(driver_, Traffic::load(arguments.size() > 1 ? unquoted(arguments[1]) : ""),
               leadingNumber(arguments[0]));
    return {};
}

}  // namespace drive
