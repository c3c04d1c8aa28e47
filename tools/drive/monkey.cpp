/*
 * Plays the game at random and then finds the way back to the lobby. Every choice is drawn from
 * the driver, so the number and order of draws shape a run. Both the random step and the way back
 * end by calling off a quit, which keeps long runs going. The scene's class name tells where the
 * player is.
 */
#include "tools/drive/monkey.h"

#include <cxxabi.h>

#include <cstring>

#include "app/myinfo.h"
#include "engine/scene/director.h"
#include "engine/scene/inspector.h"
#include "engine/widgets/widget.h"
#include "net/socket_manager.h"
#include "practice/server.h"
#include "tools/drive/driver.h"
#include "tools/drive/target.h"

namespace drive {
namespace {

using namespace engine;

// Sizes are cut to whole units, so a width of 640 gives x from 0 to 639.
Vec2 anyPoint(Driver& driver) {
    const size_t x = driver.below(static_cast<size_t>(visibleSize().width));
    return {x, driver.below(static_cast<size_t>(visibleSize().height))};
}

/// Blind taps would seldom get anywhere, so most go to something that is drawn, and widgets first.
Vec2 likelyPoint(Driver& driver) {
    std::vector<Drawn> drawn = inspectScreen();
    // Two times in three only touchable widgets stay in the list; otherwise all that is drawn may
    // be hit. An entry without a node fails the cast and is dropped too.
    if (driver.below(3) != 0) {
        std::erase_if(drawn, [](const Drawn& each) {
            const auto* widget = dynamic_cast<Widget*>(each.node.get());
            return !widget || !widget->isTouchable();
        });
    }
    return drawn.empty() ? anyPoint(driver) : drawn[driver.below(drawn.size())].rect.centre();
}

void visitBackground(Driver& driver, double seconds) {
    driver.client().onBackground();
    driver.wait(seconds);
    driver.client().onForeground();
}

/// Quitting releases the connection; a trip to the background brings it back, so that the run can go on.
void refuseToQuit(Driver& driver) {
    if (!director().hasEnded()) return;
    // The end is called off first, so that the trip below happens in a game that goes on.
    director().cancelEnd();
    visitBackground(driver, 0);
}

// Looks at direct children only, and takes a ColorLayer, or a class derived from it, for a popup.
bool holdsPopup(const Node& parent) {
    return std::any_of(parent.children().begin(), parent.children().end(), [](const Ref<Node>& node) {
        return dynamic_cast<ColorLayer*>(node.get()) != nullptr;
    });
}

bool isInQuietLobby() {
    // The name is compared first: it can match only if the scene has a child, which front() below
    // relies on. Popups may hang on the scene or on its main layer, so both are searched.
    return sceneName() == "lobbyScene" && !holdsPopup(*runningScene()) &&
           !holdsPopup(*runningScene()->children().front()) && niu::me().lobbyLoggedIn &&
           niu::SocketManager::getInstance()->isConnected();
}

}  // namespace

void monkeyStep(Driver& driver) {
    // Awkward input among the ordinary: a number too big for a signed 64-bit integer, characters
    // of several bytes, printf conversions and a byte that is not valid UTF-8.
    constexpr const char* kTexts[] = {"1", "500", "99999999999999999999", "abc123", "牛牛🐂", "%s%n", "\xFF"};
    InputRouter& input = director().input();
    // The limits below add up, so each case weighs its limit less the one before: 62 in 100 for a
    // likely tap, 8 for a blind one, 5 for a drag. A new case has to shift the limits after it.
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
        // Counts on Key::End being the last key and on the values running from 0 without gaps.
        input.key(static_cast<Key>(driver.below(static_cast<size_t>(Key::End) + 1)));
    } else if (roll < 86) {
        input.key(Key::Back);
    } else if (roll < 87) {
        practice::Server* server = driver.client().practiceServer();
        if (server && driver.below(2) == 0) server->control({"cut"});
    } else if (roll < 99) {
        // From 0 to 1.9 seconds in tenths: a draw of 13 waits 1.3.
        driver.wait(static_cast<double>(driver.below(20)) / 10);
    } else {
        visitBackground(driver, static_cast<double>(driver.below(5)));
    }
    driver.frame();
    refuseToQuit(driver);
}

bool retreatToLobby(Driver& driver) {
    constexpr const char* kWaysOut[] = {"load2_n.png#-1", "tc_n.png#-1",    "wen50_n.png#-1",
                                        "wen25_n.png#-1", "wen51_n.png#-1", "wen24_n.png#-1",
                                        "room83_n.png",   "po2_n.png",      "mrdlgb.png",
                                        "dan1_n.png",     "5,400"};
    constexpr int kTries = 3000;
    // Long enough for a round in which the player still has a stake to call them back, or to be settled.
    constexpr double kQuietSeconds = 90;

    for (int tries = 0; tries < kTries; ++tries) {
        // The wait is for the quiet to end, so running out of time is the success: the lobby
        // stayed quiet for the whole 90 seconds. One quiet moment is not enough.
        if (!driver.waitUntil([] { return !isInQuietLobby(); }, kQuietSeconds)) return true;
        // With 11 ways out the draw is from 0 to 12: 0 to 10 name a target, 11 is the Back key and
        // 12 a trip to the background, made only one time in ten.
        const size_t choice = driver.below(std::size(kWaysOut) + 2);
        if (choice == std::size(kWaysOut)) {
            director().input().key(Key::Back);
        } else if (choice > std::size(kWaysOut)) {
            if (driver.below(10) == 0) visitBackground(driver, 0);
        } else if (const auto target = findTarget(kWaysOut[choice])) {
            driver.tap(target->rect.centre());
        }
        driver.wait(0.4);
        refuseToQuit(driver);
    }
    return false;
}

std::string sceneName() {
    if (runningScene()->children().empty()) return "";
    const Node& layer = *runningScene()->children().front();
    // The demangled name is allocated with malloc, so it has to be released with free and not
    // delete.
    const std::unique_ptr<char, decltype(&free)> name(
        abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), free);
    // Keeps what follows the last colon, so "a::lobbyScene" gives "lobbyScene". The layer's class
    // therefore has to be in a namespace.
    return std::strrchr(name.get(), ':') + 1;
}

}  // namespace drive
