#include "tools/drive/monkey.h"

#include "engine/scene/director.h"
#include "engine/scene/inspector.h"
#include "engine/widgets/widget.h"
#include "practice/server.h"
#include "tools/drive/driver.h"

namespace drive {
namespace {

using namespace engine;

Vec2 anyPoint(Driver& driver) {
    const size_t x = driver.below(static_cast<size_t>(visibleSize().width));
    return {x, driver.below(static_cast<size_t>(visibleSize().height))};
}

/// Blind taps would seldom get anywhere, so most go to something that is drawn, and widgets first.
Vec2 likelyPoint(Driver& driver) {
    std::vector<Drawn> drawn = inspectScreen();
    if (driver.below(3) != 0) {
        std::erase_if(drawn, [](const Drawn& each) {
            const auto* widget = dynamic_cast<Widget*>(each.node.get());
            return !widget || !widget->isTouchable();
        });
    }
    return drawn.empty() ? anyPoint(driver) : drawn[driver.below(drawn.size())].rect.centre();
}

}  // namespace

void monkeyStep(Driver& driver) {
    constexpr const char* kTexts[] = {"1", "500", "99999999999999999999", "abc123", "牛牛🐂", "%s%n", "\xFF"};
    InputRouter& input = director().input();
    const size_t roll = driver.below(100);
    if (roll < 62) {
        driver.tap(likelyPoint(driver));
    } else if (roll < 70) {
        driver.tap(anyPoint(driver));
    } else if (roll < 75) {
        const Vec2 from = anyPoint(driver);
        driver.drag(from, anyPoint(driver));
    } else if (roll < 82) {
        input.text(kTexts[driver.below(std::size(kTexts))]);
    } else if (roll < 85) {
        input.key(static_cast<Key>(driver.below(static_cast<size_t>(Key::End) + 1)));
    } else if (roll < 86) {
        input.key(Key::Back);
    } else if (roll < 87) {
        practice::Server* server = driver.client().practiceServer();
        if (server && driver.below(2) == 0) server->control({"cut"});
    } else if (roll < 99) {
        driver.wait(static_cast<double>(driver.below(20)) / 10);
    } else {
        driver.client().onBackground();
        driver.wait(static_cast<double>(driver.below(5)));
        driver.client().onForeground();
    }
    driver.frame();

    // Quitting releases the connection; a trip to the background brings it back, so that the monkey can go
    // on.
    if (director().hasEnded()) {
        director().cancelEnd();
        driver.client().onBackground();
        driver.client().onForeground();
    }
}

}  // namespace drive
