/*
 * Turns text into cell indices once, when it is set, and draws one quad for each. Changing the
 * text or the spacing recomputes the box and then the scale, if a width limit is set.
 */
#include "engine/text/atlas_label.h"

#include "engine/render/draw_list.h"

namespace engine {

AtlasLabel::AtlasLabel(std::string_view text, Picture atlas, Size cell, char first)
    : atlas_(std::move(atlas)), cell_(cell), advance_(cell.width), first_(first) {
    setAnchor(Anchor::Centre);
    setText(text);
}

void AtlasLabel::setText(std::string_view text) {
    text_ = text;
    cells_.clear();
    for (const char character : text) {
        const int index = character - first_;
        // With '0' first and ten cells of 20 in a width of 200, '9' ends at exactly 200 and stays,
        // while ':' would end at 220 and is dropped.
        if (index >= 0 && (index + 1) * cell_.width <= atlas_.width()) cells_.push_back(index);
    }
    setSize({cells_.size() * advance_, cell_.height});
    if (widest_ > 0) fitWidth(widest_);
}

AtlasLabel* AtlasLabel::advance(float step) {
    advance_ = step;
    // The copy keeps the argument from pointing into the very string that is being assigned.
    setText(std::string(text_));
    return this;
}

AtlasLabel* AtlasLabel::fitWidth(float width) {
    widest_ = width;
    // The width is the unscaled one, so refitting does not compound: 120 in a limit of 90 gives
    // 0.75 every time.
    setScale(this->width() > width ? width / this->width() : 1);
    return this;
}

Rect AtlasLabel::drawnArea() const {
    if (cells_.empty()) return {};
    return {{-overhang(), 0}, {width() + 2 * overhang(), cell_.height}};
}

void AtlasLabel::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    for (size_t i = 0; i < cells_.size(); ++i) {
        // Three cells of 20 set 14 apart have a box of 42 and an overhang of 3: they start at -3,
        // 11 and 25, and end at 45.
        list.quad(toScreen, {{i * advance_ - overhang(), 0}, cell_}, tint, atlas_,
                  {{cells_[i] * cell_.width, 0}, cell_});
    }
}

}  // namespace engine
