/*
 * Picks a burst by the exact value of a chip and plays it on a sprite of its own. Each sprite
 * removes itself after its last frame, so the number of children is the number of bursts still
 * running.
 */
#include "tables/chips/show_animation.h"

namespace niu {
namespace {

constexpr float kFrameSeconds = 0.08f;
constexpr size_t kMostAtOnce = 24;

std::vector<Picture> framesOf(int type) {
    switch (type) {
        case showAnimation::kBig: return frames("d%02d.png", 1, 7);
        case showAnimation::kMiddle: return frames("z%d.png", 1, 7);
        case showAnimation::kSmall: return frames("x%d.png", 1, 5);
        default: return {};
    }
}

}  // namespace

showAnimation::Type showAnimation::typeOf(int64_t chipValue) {
    switch (chipValue) {
        case 5'000'000: return kBig;
        case 1'000'000: return kMiddle;
        case 500'000: return kSmall;
        default: return kNone;
    }
}

void showAnimation::showtype(int type, Vec2 point) {
    const std::vector<Picture> pictures = framesOf(type);
    // The check for no pictures protects `front()` below. Beyond the limit a new burst is dropped,
    // not queued.
    if (pictures.empty() || children().size() >= kMostAtOnce) return;
    put(this, sprite(pictures.front()), point, Anchor::Bottom)
        ->run(act::sequence({act::animate(pictures, kFrameSeconds), act::removeSelf()}));
}

}  // namespace niu
