/*
 * Fills the hundred table with bets and a result by posting messages straight to the scene, with
 * no server, then measures its frames.
 */
#include "app/screen_setup.h"
#include "engine/storage/assets.h"
#include "net/socket_manager.h"
#include "tables/hundred/hundred_scene.h"
#include "tools/bench/probes.h"

namespace bench {
namespace {

constexpr int kChipsOnTable = 2000;

// Advances game time in steps of kFrame without drawing, so it takes less or more real time
// depending on the work in each tick.
void run(float seconds) {
    for (; seconds > 0; seconds -= kFrame) director().tick(kFrame);
}

}  // namespace

void hundredTable(const std::string&) {
    useInstalledAssets();
    director().setView({"bench", {1280, 720}});
    setUpScreen();
    const auto joined = makeRef<loginGameMsg>();
    joined->banker.uid = 1;
    director().replaceScene(roomHScene::createScene(*joined));
    // Gives the new scene a second of game time before the messages arrive.
    run(1);

    const auto bets = makeRef<hPlayerBetInfo>();
    for (int i = 0; i < kChipsOnTable; ++i) {
        // Areas count from 1. Both remainders cycle, which spreads the bets over all areas and
        // chip values.
        bets->bets.push_back({.area = static_cast<uint8_t>(1 + i % kHundredAreas),
                              .amount = static_cast<int>(kChipValues[i % kChipCount])});
    }
    post(kSocketMessage, *bets);
    const auto result = makeRef<hGameOver>();
    result->hands.fill({{0x01, 0x1A, 0x2B, 0x3C, 0x09}, CardTypeBullBull, 3, 3000});
    post(kSocketMessage, *result);
    // Game time for the scene to act on the bets and the result, kept out of the measured frames.
    run(16);

    reportFrames(1000);
    director().shutDown();
}

}  // namespace bench
