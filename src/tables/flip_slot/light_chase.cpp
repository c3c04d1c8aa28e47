/*
 * Places the hidden lit bulbs over the cabinet once, and a timer then shows one and hides another
 * on each tick. A bulb is addressed by its tag, the first tag plus its index in the table.
 */
#include "tables/flip_slot/light_chase.h"

namespace niu {
namespace {

constexpr int kFirstLightTag = 300;
constexpr int kLightCount = 30;
constexpr int kLitAtOnce = 3;

// From the top left of the cabinet's picture, which has the unlit bulbs in the same places.
constexpr float kCabinetHeight = 720;
// The order of the entries is the path of the light, clockwise from the top left.
constexpr Vec2 lightPositions[kLightCount] = {
    {112.5, 101},  {205.5, 94},   {298.5, 94},   {391.5, 94},   {484.5, 94},   {577.5, 94},
    {669.5, 94},   {762.5, 94},   {855.5, 94},   {945.5, 94},   {1039.5, 101}, {1072.5, 192},
    {1078.5, 285}, {1076.5, 379}, {1066.5, 473}, {1039.5, 559}, {945.5, 576},  {855.5, 576},
    {762.5, 576},  {669.5, 576},  {577.5, 576},  {484.5, 576},  {391.5, 576},  {298.5, 576},
    {205.5, 576},  {112.5, 559},  {85.5, 473},   {75.5, 379},   {72.5, 285},   {80.5, 192},
};

}  // namespace

LightChase::LightChase() {
    int tag = kFirstLightTag;
    for (const Vec2 spot : lightPositions)
        put(this, sprite("laohu8_s.png"), {spot.x, kCabinetHeight - spot.y}, {.tag = tag++})
            ->setVisible(false);
}

void LightChase::shining() {
    // At index 5 bulb 2 goes out and 5 comes on, which leaves 3, 4 and 5 lit. Adding the count
    // first keeps the index from going negative: at 0 it gives 27.
    child(kFirstLightTag + (lightIndex + kLightCount - kLitAtOnce) % kLightCount)->setVisible(false);
    child(kFirstLightTag + lightIndex)->setVisible(true);
    lightIndex = (lightIndex + 1) % kLightCount;
}

}  // namespace niu
