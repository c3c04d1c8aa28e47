/*
 * Assembles the title, input and ribbon pieces of framed popups from the placement helpers.
 */
#include "ui/forms.h"

namespace niu {

Sprite* addTitledContent(Sprite* panel, std::string_view title, float fontSize, Picture frame) {
    Sprite* plate = place(panel, sprite("bxx5_n.png"), Anchor::Top, {0, -10}, {.z = 1});
    place(plate, label(title, fontSize, kCream)->fitWidth(plate->width() - 20), Anchor::Bottom, {0, 6});
    // The frame starts the plate's height plus 4 below the panel's top, while the plate ends at
    // its height plus 10, so they overlap by 6.
    return place(panel, sprite(std::move(frame)), Anchor::Top, {0, -plate->height() - 4});
}

EditBox* editBox(Picture background, std::string_view placeholder, size_t maxLength, float fontSize) {
    const Size size = background.size();
    return make<EditBox>(std::move(background), size, fontSize)
        ->placeholder(placeholder, kHintColor)
        ->maxLength(maxLength);
}

void addTitleRibbon(Sprite* panel, Picture ribbon) {
    place(panel, sprite(std::move(ribbon)), Anchor::Top, {0, 36});
}

}  // namespace niu
