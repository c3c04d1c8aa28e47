#include "tools/drive/interpreter.h"

#include <fstream>

#include "app/myinfo.h"
#include "engine/audio/audio.h"
#include "engine/scene/director.h"
#include "engine/storage/assets.h"
#include "engine/window/window.h"
#include "practice/server.h"
#include "tools/drive/driver.h"
#include "tools/drive/havoc.h"
#include "tools/drive/monkey.h"
#include "tools/drive/target.h"

namespace drive {

using namespace engine;
using Answer = Interpreter::Answer;
using Words = Interpreter::Words;

namespace {

constexpr double kPatience = 10;
// Long enough for a popup to finish popping in.
constexpr double kSettling = 0.5;
// A target that only ever flickers must not hold a script up for good.
constexpr int kMostSightings = 10;

Answer failure(std::string text) {
    return {false, std::move(text)};
}

/// Splits at blanks that are not inside double quotes, and keeps the quotes.
Words split(const std::string& line) {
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
    if (words.back().empty()) words.pop_back();
    return words;
}

double secondsIn(const Words& arguments, size_t index) {
    return index < arguments.size() ? std::atof(arguments[index].c_str()) : kPatience;
}

/// The texts on screen, to show with a failure where the script had got to.
std::string screenSummary() {
    std::string texts;
    for (const Drawn& drawn : inspectScreen()) {
        if (!drawn.appearance.text.empty()) texts += " [" + validUtf8(drawn.appearance.text, 40) + "]";
    }
    std::replace(texts.begin(), texts.end(), '\n', ' ');
    return "; the screen says" + texts;
}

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

bool Interpreter::isCommand(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] != '#';
}

Answer Interpreter::runLine(const std::string& line) {
    if (!isCommand(line)) return {};
    Answer answer = run(split(expanded(line)));
    if (answer.ok && !hadHavoc_ && !missingAssets().empty())
        return failure("the asset " + *missingAssets().begin() + " is missing");
    return answer;
}

Answer Interpreter::runFile(const std::filesystem::path& file,
                            const std::function<void(const Answer&)>& report) {
    std::ifstream lines(file);
    Answer answer = lines ? Answer{} : failure("cannot read " + file.string());
    const auto outerFolder = std::exchange(scriptFolder_, file.parent_path());
    int number = 0;
    for (std::string line; answer.ok && std::getline(lines, line);) {
        ++number;
        if (!isCommand(line)) continue;
        answer = runLine(line);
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
    std::string value = "$" + name;
    if (const char* inherited = std::getenv(name.c_str())) value = inherited;
    if (const auto found = variables_.find(name); found != variables_.end()) value = found->second;
    if (name == "uid") value = std::to_string(niu::me().uid);
    return line.substr(0, mark) + value + expanded(line.substr(end));
}

Answer Interpreter::run(const Words& words) {
    struct Command {
        Answer (Interpreter::*run)(const Words&);
        size_t leastArguments;
    };
    using I = Interpreter;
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
    };
    const auto found = words.empty() ? commands.end() : commands.find(words[0]);
    if (found == commands.end()) return failure("unknown command");
    const Words arguments(words.begin() + 1, words.end());
    if (arguments.size() < found->second.leastArguments) return failure(words[0] + " needs more arguments");
    return (this->*found->second.run)(arguments);
}

Answer Interpreter::tap(const Words& arguments) {
    const auto locate = [&]() -> std::optional<Vec2> {
        const auto target = director().isChangingScene() ? std::nullopt : findTarget(arguments[0]);
        return target ? std::optional(target->rect.centre()) : std::nullopt;
    };
    // Like a player, let what is still moving come to rest, and go on waiting for what vanishes meanwhile.
    for (int sighting = 0; sighting < kMostSightings; ++sighting) {
        std::optional<Vec2> aim;
        if (!driver_.waitUntil([&] { return (aim = locate()).has_value(); }, secondsIn(arguments, 1))) break;
        driver_.frame();
        const auto restsOrIsGone = [&] {
            const auto earlier = std::exchange(aim, locate());
            return !aim || aim == earlier;
        };
        driver_.waitUntil(restsOrIsGone, kSettling);
        if (!aim) continue;
        driver_.tap(*aim);
        return {};
    }
    return failure(arguments[0] + " is not on screen" + screenSummary());
}

Answer Interpreter::expect(const Words& arguments) {
    if (driver_.waitUntil([&] { return findTarget(arguments[0]).has_value(); }, secondsIn(arguments, 1)))
        return {};
    return failure(arguments[0] + " is not on screen" + screenSummary());
}

Answer Interpreter::gone(const Words& arguments) {
    if (driver_.waitUntil([&] { return !findTarget(arguments[0]); }, secondsIn(arguments, 1))) return {};
    return failure(arguments[0] + " is still on screen");
}

Answer Interpreter::never(const Words& arguments) {
    return expect(arguments).ok ? failure(arguments[0] + " came on screen") : Answer{};
}

Answer Interpreter::text(const Words& arguments) {
    const Answer found = expect(arguments);
    return found.ok ? Answer{true, findTarget(arguments[0])->appearance.text} : found;
}

Answer Interpreter::type(const Words& arguments) {
    if (!director().input().focus()) return failure("no edit box has the keyboard");
    director().input().text(unquoted(fmt::format("{}", fmt::join(arguments, " "))));
    driver_.frame();
    return {};
}

Answer Interpreter::key(const Words& arguments) {
    static const std::map<std::string, Key> keys = {
        {"back", Key::Back},           {"enter", Key::Enter},   {"tab", Key::Tab},
        {"backspace", Key::Backspace}, {"delete", Key::Delete}, {"left", Key::Left},
        {"right", Key::Right},         {"home", Key::Home},     {"end", Key::End}};
    const auto found = keys.find(arguments[0]);
    if (found == keys.end()) return failure("unknown key");
    driver_.waitUntil([] { return !director().isChangingScene(); }, kPatience);
    for (int64_t times = arguments.size() > 1 ? leadingNumber(arguments[1]) : 1; times > 0; --times) {
        driver_.metered([&] { director().input().key(found->second); });
    }
    driver_.frame();
    return {};
}

Answer Interpreter::back(const Words&) {
    return key({"back"});
}

Answer Interpreter::drag(const Words& arguments) {
    const auto from = findTarget(arguments[0]), to = findTarget(arguments[1]);
    if (!from || !to) return failure("drag needs two targets that are on screen");
    driver_.drag(from->rect.centre(), to->rect.centre());
    return {};
}

Answer Interpreter::wheel(const Words& arguments) {
    const auto over = findTarget(arguments[0]);
    if (!over) return failure(arguments[0] + " is not on screen");
    director().input().wheel(over->rect.centre(), static_cast<float>(leadingNumber(arguments[1])));
    driver_.frame();
    return {};
}

Answer Interpreter::wait(const Words& arguments) {
    driver_.wait(secondsIn(arguments, 0));
    return {};
}

Answer Interpreter::background(const Words&) {
    driver_.client().onBackground();
    return {};
}

Answer Interpreter::foreground(const Words&) {
    driver_.client().onForeground();
    return {};
}

Answer Interpreter::shot(const Words& arguments) {
    if (driver_.meter()) {
        driver_.meter()->shot();
        return {};
    }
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
            rect.append(static_cast<int>(std::lround(number)));
        }
        list.append(json::object(
            {{"picture", drawn.appearance.picture}, {"text", drawn.appearance.text}, {"rect", rect}}));
    }
    std::string line = json::write(list);
    line.pop_back();
    return {true, line};
}

Answer Interpreter::monkey(const Words& arguments) {
    std::map<std::string, int> stepsByScene;
    for (int64_t steps = leadingNumber(arguments[0]); steps > 0; --steps) {
        ++stepsByScene[sceneName()];
        monkeyStep(driver_);
    }
    Answer answer{true, "visited"};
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

Answer Interpreter::record(const Words& arguments) {
    return driver_.traffic().recordTo(unquoted(arguments[0])) ? Answer{}
                                                              : failure("cannot write " + arguments[0]);
}

Answer Interpreter::havoc(const Words& arguments) {
    hadHavoc_ = true;
    wreakHavoc(driver_, Traffic::load(arguments.size() > 1 ? unquoted(arguments[1]) : ""),
               leadingNumber(arguments[0]));
    return {};
}

Answer Interpreter::server(const Words& arguments) {
    practice::Server* practiceServer = driver_.client().practiceServer();
    if (!practiceServer) return failure("there is no built-in server");
    Words words;
    std::transform(arguments.begin(), arguments.end(), std::back_inserter(words), unquoted);
    const practice::ControlResult result = practiceServer->control(words);
    return {result.ok, result.text};
}

Answer Interpreter::coins(const Words& arguments) {
    Answer ledger;
    const auto agree = [&] {
        ledger = server({"coins", std::to_string(niu::me().uid)});
        return ledger.ok && ledger.text == std::to_string(niu::me().coins) && showsNumber(ledger.text);
    };
    if (driver_.waitUntil(agree, secondsIn(arguments, 0))) return ledger;
    return failure(
        fmt::format("the ledger has {} and the client {}{}", ledger.text, niu::me().coins, screenSummary()));
}

Answer Interpreter::heard(const Words& arguments) {
    const auto played = [&] {
        return std::count(audio::recent().begin(), audio::recent().end(), arguments[0]) > 0;
    };
    return driver_.waitUntil(played, secondsIn(arguments, 1)) ? Answer{}
                                                              : failure(arguments[0] + " was not played");
}

Answer Interpreter::opened(const Words& arguments) {
    const auto& pages = driver_.openedPages();
    const auto matches = [&] {
        return !pages.empty() && pages.back().find(unquoted(arguments[0])) != std::string::npos;
    };
    return driver_.waitUntil(matches, secondsIn(arguments, 1)) ? Answer{true, pages.back()}
                                                               : failure("no such page was opened");
}

Answer Interpreter::pick(const Words& arguments) {
    const std::string name = unquoted(arguments[0]);
    driver_.setPickedFile(name.find('/') == std::string::npos ? findAsset(name).value_or("")
                                                              : scriptFolder_ / name);
    return {};
}

Answer Interpreter::ended(const Words& arguments) {
    return driver_.waitUntil([] { return director().hasEnded(); }, secondsIn(arguments, 0))
               ? Answer{}
               : failure("the game goes on");
}

Answer Interpreter::set(const Words& arguments) {
    const Answer answer = run({arguments.begin() + 1, arguments.end()});
    variables_[arguments[0]] = answer.text;
    return answer;
}

Answer Interpreter::check(const Words& arguments) {
    // The left side's sum less the right side's.
    int64_t balance = 0, side = 1, sign = 1;
    std::string relation;
    for (const std::string& word : arguments) {
        if (word == "+" || word == "-") {
            sign = word == "+" ? 1 : -1;
        } else if (word == "==" || word == "!=" || word == "<" || word == ">") {
            relation = word;
            side = -1;
        } else if (word == std::to_string(leadingNumber(word))) {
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
    return {true, run(arguments).ok ? "yes" : "no"};
}

Answer Interpreter::include(const Words& arguments) {
    return runFile(scriptFolder_ / unquoted(arguments[0]));
}

}  // namespace drive
