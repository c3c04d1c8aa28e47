#include "dragontiger/views/dt_style.h"

#include "app/game_system.h"

namespace niu {

float dtTableScale() {
    return GameSystem::getInstance()->uiScale;
}

float dtCornerScale() {
    return dtTableScale() == 1 ? 1 : dtTableScale() - 0.1f;
}

AtlasLabel* dtSmallNumber(std::string_view text) {
    return atlasLabel(text, "longhu34_n.png", {26, 35}, '+')->advance(23);
}

AtlasLabel* dtLargeNumber(std::string_view text, bool loss) {
    return atlasLabel(text, loss ? "jiesuan6-1_n.png" : "jiesuan6_n.png", {40, 43}, '+')->advance(29);
}

Sprite* addPortrait(Node* frame, Picture placeholder) {
    constexpr Size kRim{10, 10};
    return place(frame, sprite(std::move(placeholder), frame->size() - kRim));
}

std::string dtCoinsText(int64_t coins) {
    if (coins > 99'999'999) return formatted("%0.1f亿", static_cast<double>(coins) / 100'000'000);
    if (coins > 9'999) return formatted("%0.1f万", static_cast<double>(coins) / 10'000);
    return std::to_string(coins);
}

}  // namespace niu
