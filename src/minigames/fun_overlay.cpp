/*
 * Lays a tap area over the whole layer and the panel above it, so that taps beside the panel
 * toggle the layer shut.
 */
#include "minigames/fun_overlay.h"

namespace niu {

FunOverlay::FunOverlay(Picture picture) : ColorLayer({0, 0, 0, 150}) {
    setZ(kZ);
    setVisible(false);
    setSwallowsTouches(true);
    place(this, tapArea(size())->onTap([this] { toggle(); }));
    panel_ = place(this, imageView(std::move(picture)));
}

void FunOverlay::toggle() {
    setVisible(!isVisible());
    if (onToggle) onToggle();
}

}  // namespace niu
