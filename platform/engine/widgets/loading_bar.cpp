/*
 * Narrows the quad and the picture's source area by the same part, so the picture is cut off
 * rather than squeezed.
 */
#include "engine/widgets/loading_bar.h"

#include "engine/render/draw_list.h"

namespace engine {

void LoadingBar::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    const float part = percent_ / 100;
    list.quad(toScreen, {{}, {width() * part, height()}}, tint, picture(),
              {{}, {picture().width() * part, picture().height()}});
}

}  // namespace engine
