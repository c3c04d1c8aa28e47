#pragma once

#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace engine {

/// A number drawn from a picture that holds its characters in one row of equal cells, from `first` on in
/// the order of their codes. Characters that the picture lacks are skipped. It is anchored at its centre.
class AtlasLabel : public Node {
public:
    AtlasLabel(std::string_view text, Picture atlas, Size cell, char first);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Keeps this and every later text within a width by scaling the label down.
    AtlasLabel* fitWidth(float width);
    /// Sets the characters this far apart, for an atlas whose cells are wider than its figures.
    AtlasLabel* advance(float step);
    /// What the characters' cells cover, in the label's own coordinates: cells set closer than their width
    /// overhang the label's box at both ends.
    Rect drawnArea() const;

    Appearance appearance() const override { return {atlas_.name(), text_}; }

private:
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

    /// How far each end's cell reaches beyond the box, when cells are set closer than they are wide.
    float overhang() const { return (cell_.width - advance_) / 2; }

    Picture atlas_;
    Size cell_;
    float advance_;
    char first_;
    float widest_ = 0;
    std::string text_;
    std::vector<int> cells_;
};

}  // namespace engine
