/*
 * Lays out a text, shrinks or cuts it where a width is set, and draws it as one textured quad. The
 * setters store their value and leave the work to typeset(), which measures the text, gives the
 * node its size and makes a new texture. draw() then only places that texture.
 */
#include "engine/text/label.h"

#include "engine/core/strings.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kSmallestShrink = 0.6f;

}  // namespace

Label::Label(std::string_view text, float fontSize, Color color)
    : text_(validUtf8(text)), fontSize_(fontSize), smallestShrink_(kSmallestShrink) {
    setAnchor(Anchor::Centre);
    Node::setColor(color);
    typeset();
}

void Label::setText(std::string_view text) {
    if (text == text_) return;
    text_ = validUtf8(text);
    typeset();
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    typeset();
}

void Label::setColor(Color color) {
    if (color == this->color()) return;
    Node::setColor(color);
    typeset();
}

Label* Label::area(Size size, Align horizontal, Align vertical) {
    area_ = size;
    horizontal_ = horizontal;
    vertical_ = vertical;
    typeset();
    return this;
}

Label* Label::fitWidth(float width) {
    widest_ = width;
    // The limit is stored either way, so a later change of text or size still obeys it.
    if (this->width() > width) typeset();
    return this;
}

Label* Label::cutAt(float width, Align horizontal) {
    smallestShrink_ = 1;
    horizontal_ = horizontal;
    widest_ = width;
    typeset();
    return this;
}

void Label::typeset() {
    Paragraph paragraph{text_, fontSize_, area_.width, 0, horizontal_};
    // The 0.2 forgives an area slightly too low for its last line: at font size 24 a line is 30
    // high, so a height of 115 gives 4 lines.
    if (area_.height > 0)
        paragraph.lineLimit = std::max(1, static_cast<int>(area_.height / lineHeight(fontSize_) + 0.2f));
    Size measured = measure(paragraph);
    if (widest_ > 0 && measured.width > widest_) {
        // At size 24, a text 200 wide in a width of 150 shrinks to 18. One 400 wide stops at the
        // 0.6 floor, size 14, and is cut below. After cutAt() the factor is always 1.
        paragraph.fontSize = std::floor(fontSize_ * std::max(smallestShrink_, widest_ / measured.width));
        if (measure(paragraph).width > widest_) {
            paragraph.width = widest_;
            paragraph.lineLimit = 1;
        }
        measured = measure(paragraph);
    }
    Node::setSize({measured.width, area_.height > 0 ? area_.height : measured.height});

    // The colour is painted in rather than applied as a tint, which would discolour emoji.
    const auto paint = [paragraph, measured, ink = color()](float scale) {
        return rasterise(paragraph, measured, ink, scale);
    };
    texture_ = text_.empty() ? nullptr : std::make_shared<Texture>(measured, paint, true);
}

void Label::draw(DrawList& list, const Transform& toScreen, Color tint) const {
    if (!texture_) return;
    // y grows upwards, hence the reversed fraction: 60 points of text in a height of 100 lie at 40
    // for Start and 0 for End.
    const float bottom = std::round((height() - texture_->size().height) * (1 - fractionOf(vertical_)));
    list.quad(toScreen, {{0, bottom}, texture_->size()}, {255, 255, 255, tint.a}, texture_.get());
}

}  // namespace engine
