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

}  // namespace niu
