#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/text/typesetter.h"

namespace engine {

class Texture;

/// A text in the system font, anchored at its centre. Its size is right as soon as its text is set. The
/// setters that give the label back can be chained.
class Label : public Node {
public:
    Label(std::string_view text, float fontSize, Color color = Color::White);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setFontSize(float fontSize);
    void setColor(Color color) override;

    /// Wraps the text at the area's width. With a height the label has that size and cuts a longer text
    /// short with an ellipsis; with height 0 it is as high as its lines.
    Label* area(Size size, Align horizontal = Align::Start, Align vertical = Align::Start);
    /// Keeps a one-line label within a width: its letters shrink, and in the end it is cut short with an
    /// ellipsis.
    Label* fitWidth(float width);
    /// The same without shrinking: what does not fit at the label's size is cut short, and the shortened
    /// line stands in that width as `horizontal` says.
    Label* cutAt(float width, Align horizontal = Align::Start);

    Appearance appearance() const override { return {.text = text_}; }

private:
    void typeset();
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

    std::string text_;
    float fontSize_;
    Size area_;
    float widest_ = 0;
    float smallestShrink_;
    Align horizontal_ = Align::Start;
    Align vertical_ = Align::Start;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
