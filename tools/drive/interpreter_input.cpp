// What a player does.

#include "engine/scene/director.h"
#include "engine/storage/assets.h"
#include "tools/drive/driver.h"
#include "tools/drive/interpreter.h"
#include "tools/drive/target.h"

namespace drive {

using namespace engine;
using Answer = Interpreter::Answer;

namespace {

// Long enough for a popup to finish popping in.
constexpr double kSettling = 0.5;

}  // namespace

Answer Interpreter::tap(const Words& arguments) {
    const auto locate = [&]() -> std::optional<Vec2> {
        // Nothing counts as found while the scene changes, not even a plain point, so the tap
        // cannot land in a scene that is on its way out.
        const auto target = director().isChangingScene() ? std::nullopt : findTarget(arguments[0]);
        return target ? std::optional(target->rect.centre()) : std::nullopt;
    };
    // Like a player, let what is still moving come to rest, and go on waiting for what vanishes meanwhile,
    // as long as the seconds last: a target that only ever flickers must not hold a script up for good.
    for (const double end = driver_.now() + secondsIn(arguments, 1);;) {
        std::optional<Vec2> aim;
        // `end` is fixed once, so each new round gets only the time that is left. With 10 seconds
        // given and 4 used, the next search may take 6.
        if (!driver_.waitUntil([&] { return (aim = locate()).has_value(); }, end - driver_.now())) break;
        // Without this frame the first comparison below would look at the same picture twice and
        // take a moving target for one at rest.
        driver_.frame();
        const auto restsOrIsGone = [&] {
            // `aim` takes the new place and `earlier` the one before it. A centre that goes from
            // 200 to 210 is still moving; 210 twice running is at rest. A target that is gone ends
            // the wait as well.
            const auto earlier = std::exchange(aim, locate());
            return !aim || aim == earlier;
        };
        // The result is ignored on purpose: a target still moving when the time is up, such as one
        // with an endless animation, is tapped where it was last seen.
        driver_.waitUntil(restsOrIsGone, kSettling);
        if (!aim) continue;
        driver_.tap(*aim);
        return {};
    }
    return failure(arguments[0] + " is not on screen" + screenSummary());
}

Answer Interpreter::type(const Words& arguments) {
    if (!director().input().focus()) return failure("no edit box has the keyboard");
    // The words are joined by single blanks again before the outer quotes come off, so a text of
    // several words arrives as one.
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
    // The name is checked before the wait, so a misspelt key fails at once.
    if (found == keys.end()) return failure("unknown key");
    // The wait has a fixed length because the second argument is the number of presses here, not
    // seconds.
    if (!driver_.waitUntil([] { return !director().isChangingScene(); }, kPatience))
        return failure("the scene is still changing");
    // `backspace 3` presses three times with one frame after the last. A count of zero or less
    // presses nothing and is still ok.
    for (int64_t times = arguments.size() > 1 ? leadingNumber(arguments[1]) : 1; times > 0; --times) {
        driver_.metered([&] { director().input().key(found->second); });
    }
    driver_.frame();
    return {};
}

Answer Interpreter::back(const Words&) {
    // Goes through `key` to get the same wait for a changing scene.
    return key({"back"});
}

Answer Interpreter::drag(const Words& arguments) {
    // Both ends are looked up once, without waiting, so a script has to `expect` them first if
    // they may come late.
    const auto from = findTarget(arguments[0]), to = findTarget(arguments[1]);
    if (!from || !to) return failure("drag needs two targets that are on screen");
    driver_.drag(from->rect.centre(), to->rect.centre());
    return {};
}

Answer Interpreter::wheel(const Words& arguments) {
    const auto over = findTarget(arguments[0]);
    if (!over) return failure(arguments[0] + " is not on screen");
    // The amount is a whole number, and a minus sign turns the wheel the other way.
    director().input().wheel(over->rect.centre(), static_cast<float>(leadingNumber(arguments[1])));
    driver_.frame();
    return {};
}

Answer Interpreter::wait(const Words& arguments) {
    driver_.wait(secondsIn(arguments, 0));
    return {};
}

Answer Interpreter::background(const Words&) {
    // The client is told and nothing else happens: no frame runs, and the script itself has to
    // call `foreground` later.
    driver_.client().onBackground();
    return {};
}

Answer Interpreter::foreground(const Words&) {
    driver_.client().onForeground();
    return {};
}

Answer Interpreter::close(const Words&) {
    driver_.metered([this] { driver_.client().onCloseRequested(); });
    return {};
}

Answer Interpreter::pick(const Words& arguments) {
    const std::string name = unquoted(arguments[0]);
    // A bare name is looked up among the assets, while one with a slash is taken from the script's
    // folder; an absolute path replaces that folder. The answer is ok even if no such asset
    // exists.
    driver_.setPickedFile(name.find('/') == std::string::npos ? findAsset(name).value_or("")
                                                              : scriptFolder_ / name);
    return {};
}

}  // namespace drive
