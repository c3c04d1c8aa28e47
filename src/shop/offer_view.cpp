/*
 * Holds the pieces that offer popups share: a framed background, the fee line and numbers drawn
 * from a picture atlas.
 */
#include "shop/offer_view.h"

#include "app/config.h"

namespace niu {

Sprite* OfferView::addFrame(Picture background, Picture closeButton, std::function<void()> onClose) {
    Sprite* frame = place(this, sprite(std::move(background)));
    // Measured before the picture is moved into the button; an 80 by 60 picture shifts the button
    // 20 right and 15 up.
    const Vec2 overhang{closeButton.width() / 4, closeButton.height() / 4};
    place(frame, button(std::move(closeButton))->onTap(std::move(onClose)), Anchor::TopRight, overhang,
          {.z = 2});
    return frame;
}

Label* OfferView::addFeeLine(Sprite* frame, const std::string& fee, float fontSize, Color color, float rise) {
    return place(frame, label(fee + config().servicePhone, fontSize, color)->fitWidth(frame->width() - 120),
                 Anchor::Bottom, {0, rise});
}

AtlasLabel* OfferView::figures(int64_t number, Picture atlas, Size cell) {
    return atlasLabel(std::to_string(number), std::move(atlas), cell);
}

}  // namespace niu
