// What a script looks at and waits for.

#include "app/myinfo.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/window/window.h"
#include "practice/server.h"
#include "tools/drive/driver.h"
#include "tools/drive/interpreter.h"
#include "tools/drive/target.h"

namespace drive {

using namespace engine;
using Answer = Interpreter::Answer;

namespace {

// The text is padded with a blank at both ends, so a match has a neighbour on each side to test.
// Looking for "500" in "1500" finds it behind the digit 1, which does not count, while "x500"
// does.
bool showsNumber(const std::string& digits) {
    for (const Drawn& drawn : inspectScreen()) {
        const std::string text = " " + drawn.appearance.text + " ";
        const size_t at = text.find(digits);
        const auto isDigit = [&](size_t i) { return text[i] >= '0' && text[i] <= '9'; };
        if (at != std::string::npos && !isDigit(at - 1) && !isDigit(at + digits.size())) return true;
    }
    return false;
}

}  // namespace

// The first argument is the target and the optional second one the seconds to wait. The lookup is
// repeated throughout the wait, so a target that appears late still counts.
Answer Interpreter::expect(const Words& arguments) {
    if (driver_.waitUntil([&] { return findTarget(arguments[0]).has_value(); }, secondsIn(arguments, 1)))
        return {};
    return failure(arguments[0] + " is not on screen" + screenSummary());
}

Answer Interpreter::gone(const Words& arguments) {
    if (driver_.waitUntil([&] { return !findTarget(arguments[0]); }, secondsIn(arguments, 1))) return {};
    return failure(arguments[0] + " is still on screen");
}

// Success here is an `expect` that ran out of time, so a passing `never` takes the whole wait. The
// error text of that `expect` is dropped.
Answer Interpreter::never(const Words& arguments) {
    return expect(arguments).ok ? failure(arguments[0] + " came on screen") : Answer{};
}

// `expect` has just found the target, so the second lookup is used without a test; no frame may
// run between the two. A point such as "5,400" is found at once but carries no text.
Answer Interpreter::text(const Words& arguments) {
    const Answer found = expect(arguments);
    return found.ok ? Answer{true, findTarget(arguments[0])->appearance.text} : found;
}

Answer Interpreter::shot(const Words& arguments) {
    // With a meter the shot goes to the meter alone: no picture is written here and the file name
    // is not used.
    if (driver_.meter()) {
        driver_.meter()->shot();
        return {};
    }
    // The window's fault is asked for first, so that the script gets the actual cause and not a
    // complaint about the file.
    if (!driver_.window().fault().empty()) return failure(driver_.window().fault());
    return driver_.window().screenshot().savePng(unquoted(arguments[0]))
               ? Answer{}
               : failure("cannot write " + arguments[0]);
}

Answer Interpreter::dump(const Words&) {
    Json::Value list(Json::arrayValue);
    for (const Drawn& drawn : inspectScreen()) {
        Json::Value rect;
        for (const float number :
             {drawn.rect.left(), drawn.rect.bottom(), drawn.rect.size.width, drawn.rect.size.height}) {
            // Edges and sizes are rounded to the nearest whole number, so 12.5 becomes 13 and the
            // list stays easy to compare.
            rect.append(static_cast<int>(std::lround(number)));
        }
        list.append(json::object(
            {{"picture", drawn.appearance.picture}, {"text", drawn.appearance.text}, {"rect", rect}}));
    }
    std::string line = json::write(list);
    // Drops the line break with which json::write ends its text, since the answer is a single
    // line.
    line.pop_back();
    return {true, line};
}

Answer Interpreter::server(const Words& arguments) {
    practice::Server* practiceServer = driver_.client().practiceServer();
    if (!practiceServer) return failure("there is no built-in server");
    Words words;
    // Quotes are taken off word by word, so a quoted word reaches the server as one word without
    // them.
    std::transform(arguments.begin(), arguments.end(), std::back_inserter(words), unquoted);
    const practice::ControlResult result = practiceServer->control(words);
    return {result.ok, result.text};
}

Answer Interpreter::coins(const Words& arguments) {
    Answer ledger;
    const auto agree = [&] {
        // Three places have to agree in the same look: the server's ledger, the client's own count
        // and a number on screen. They may catch up at different times, hence the polling.
        // `ledger` lives outside the lambda so that the last answer is still there for the result
        // or the error.
        ledger = server({"coins", std::to_string(niu::me().uid)});
        return ledger.ok && ledger.text == std::to_string(niu::me().coins) && showsNumber(ledger.text);
    };
    if (driver_.waitUntil(agree, secondsIn(arguments, 0))) return ledger;
    return failure(
        fmt::format("the ledger has {} and the client {}{}", ledger.text, niu::me().coins, screenSummary()));
}

Answer Interpreter::heard(const Words& arguments) {
    const auto played = [&] {
        // Names are compared whole, quotes included. A sound played before this command counts
        // too, as long as it is still among the recent ones.
        return std::count(audio::recent().begin(), audio::recent().end(), arguments[0]) > 0;
    };
    return driver_.waitUntil(played, secondsIn(arguments, 1)) ? Answer{}
                                                              : failure(arguments[0] + " was not played");
}

Answer Interpreter::opened(const Words& arguments) {
    const auto& pages = driver_.openedPages();
    const auto matches = [&] {
        // Only the page opened last is looked at, and a piece of its address is enough. It may
        // have been opened before this command.
        return !pages.empty() && pages.back().find(unquoted(arguments[0])) != std::string::npos;
    };
    return driver_.waitUntil(matches, secondsIn(arguments, 1)) ? Answer{true, pages.back()}
                                                               : failure("no such page was opened");
}

Answer Interpreter::ended(const Words& arguments) {
    return driver_.waitUntil([] { return director().hasEnded(); }, secondsIn(arguments, 0))
               ? Answer{}
               : failure("the game goes on");
}

}  // namespace drive
