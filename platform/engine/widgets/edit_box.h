#pragma once

#include "engine/input/input_router.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "engine/widgets/widget.h"

namespace engine {

/// One line of text that the player types, on a nine-slice background. Lengths count characters, not bytes.
/// The setters that give the box back can be chained.
class EditBox : public Widget, public TextInput {
public:
    enum class Mode { Any, Numeric, PhoneNumber };

    EditBox(Picture background, Size size, float fontSize, Color textColor = Color::White);

    std::string text() const;
    /// Does not report a change. The text is filtered and cut as if it were typed.
    void setText(const std::string& text);

    EditBox* placeholder(std::string_view text, Color color);
    EditBox* maxLength(size_t characters);
    EditBox* mode(Mode mode);
    /// Shows a dot for each character.
    EditBox* masked();
    /// Keeps the text out of the right end, where a button lies on the box.
    void reserveRight(float width) { window_->setSize(window_->size() - Size{width, 0}); }

    Node& inputNode() override { return *this; }
    void insertText(const std::string& text) override;
    void setComposition(const std::string& text) override;
    void pressKey(Key key) override;
    void focusChanged(bool focused) override;

private:
    bool accepts(std::string_view character) const;
    void insert(const std::string& text);
    /// What is drawn for the characters from `first` up to `last`.
    std::string shown(size_t first, size_t last) const;
    float widthOf(const std::string& text) const;
    void refresh();
    void touched(TouchPhase phase, const Touch& touch) override;

    float fontSize_;
    Ref<Node> window_;
    Ref<Label> label_;
    Ref<Label> placeholder_;
    Ref<ColorLayer> underline_;
    Ref<ColorLayer> caret_;
    std::vector<std::string> characters_;
    std::string composition_;
    size_t caretIndex_ = 0;
    size_t maxLength_ = 1024;
    Mode mode_ = Mode::Any;
    bool masked_ = false;
    bool focused_ = false;
};

}  // namespace engine
