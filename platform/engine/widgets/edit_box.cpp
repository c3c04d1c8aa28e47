/*
 * Edits one line of text kept as a list of UTF-8 characters, with a caret index that counts
 * characters. Typed text, keys, input method and touches change that list, the composition or the
 * caret, and then refresh() rebuilds the label and places caret and underline. insert() does not
 * refresh, so its callers must.
 */
#include "engine/widgets/edit_box.h"

#include "engine/core/strings.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

constexpr float kPadding = 16;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.53f;

}  // namespace

EditBox::EditBox(Picture background, Size size, float fontSize, Color textColor)
    : Widget(std::move(background)), fontSize_(fontSize) {
    setNineSlice(size);
    setTouchable(true);
    // The window clips the text that slides inside it, and leaves the padding free at both sides.
    window_ = add(make<Node>(size - Size{2 * kPadding, 0}));
    window_->setPosition({kPadding, 0});
    window_->setClipping(true);

    label_ = window_->add(make<Label>("", fontSize, textColor));
    placeholder_ = window_->add(make<Label>("", fontSize)->fitWidth(window_->width()));
    for (Label* label : {label_.get(), placeholder_.get()}) {
        // With a left anchor, the label's x is the left edge of its text, which refresh() relies
        // on when it slides it.
        label->setAnchor(Anchor::Left);
        label->setPosition({0, size.height / 2});
    }
    underline_ = window_->add(make<ColorLayer>(textColor, Size{}));
    caret_ = window_->add(make<ColorLayer>(textColor, Size{kCaretWidth, fontSize}));
    refresh();
}

std::string EditBox::text() const {
    std::string joined;
    for (const std::string& character : characters_) joined += character;
    return joined;
}

void EditBox::setText(const std::string& text) {
    // Emptied first, because insert() counts the present characters towards the limit and starts
    // at the caret.
    characters_.clear();
    caretIndex_ = 0;
    insert(text);
    refresh();
}

EditBox* EditBox::placeholder(std::string_view text, Color color) {
    placeholder_->setColor(color);
    placeholder_->setText(text);
    return this;
}

EditBox* EditBox::maxLength(size_t characters) {
    maxLength_ = characters;
    return this;
}

EditBox* EditBox::mode(Mode mode) {
    mode_ = mode;
    return this;
}

EditBox* EditBox::masked() {
    masked_ = true;
    refresh();
    return this;
}

// Looks at the first byte only, so `character` must not be empty. In the Any mode each multi-byte
// character passes, as its first byte is above 0x7F, while control characters such as tab and
// newline are dropped.
bool EditBox::accepts(std::string_view character) const {
    const auto first = static_cast<unsigned char>(character[0]);
    const bool digit = first >= '0' && first <= '9';
    if (mode_ == Mode::Numeric) return digit;
    if (mode_ == Mode::PhoneNumber) return digit || first == '+';
    return first >= ' ' && first != 0x7F;
}

void EditBox::insert(const std::string& text) {
    composition_.clear();
    for (const std::string_view character : characters(text)) {
        // Rejected characters use up none of the limit: with a limit of 4 in Numeric mode,
        // "12a345" gives "1234".
        if (characters_.size() >= maxLength_) break;
        if (accepts(character)) characters_.emplace(characters_.begin() + caretIndex_++, character);
    }
}

void EditBox::insertText(const std::string& text) {
    insert(text);
    refresh();
}

void EditBox::setComposition(const std::string& text) {
    composition_ = validUtf8(text);
    refresh();
}

void EditBox::pressKey(Key key) {
    if (!composition_.empty()) return;  // The keys belong to the input method.
    // Taken before the caret moves, since the test for erasing needs the old position.
    const bool atStart = caretIndex_ == 0, atEnd = caretIndex_ == characters_.size();
    if (key == Key::Home) caretIndex_ = 0;
    if (key == Key::End) caretIndex_ = characters_.size();
    // Backspace steps back and then erases what is at the caret, as Delete does: in "abc" with the
    // caret at 2 it moves to 1 and removes the b.
    if ((key == Key::Left || key == Key::Backspace) && !atStart) --caretIndex_;
    if (key == Key::Right && !atEnd) ++caretIndex_;

    const bool erases = (key == Key::Backspace && !atStart) || (key == Key::Delete && !atEnd);
    if (!erases) return refresh();
    characters_.erase(characters_.begin() + caretIndex_);
    refresh();
}

void EditBox::focusChanged(bool focused) {
    focused_ = focused;
    composition_.clear();
    refresh();
}

std::string EditBox::shown(size_t first, size_t last) const {
    std::string text;
    for (size_t i = first; i < last; ++i) text += masked_ ? "•" : characters_[i];
    return text;
}

float EditBox::widthOf(const std::string& text) const {
    return measure({text, fontSize_}).width;
}

void EditBox::refresh() {
    std::string composing;
    for (const std::string_view character : characters(composition_)) composing += masked_ ? "•" : character;
    // The unfinished composition is shown at the caret but is not part of characters_, so text()
    // leaves it out.
    const std::string before = shown(0, caretIndex_);
    label_->setText(before + composing + shown(caretIndex_, characters_.size()));
    placeholder_->setVisible(label_->text().empty());

    // The text slides as far as it must for the caret to stay in the window.
    const float caretX = focused_ ? widthOf(before + composing) : 0;
    // Example: with a room of 200, a text 300 wide and the caret at its end, x goes from 0 to -100
    // and the caret stands at 200. After Home the lower bound is 0, so the text slides back to 0.
    const float room = window_->width() - kCaretWidth;
    // After a deletion this draws the text to the right, so that no gap stays at the window's end
    // while text is hidden on the left.
    const float slid = std::max(label_->position().x, room - label_->width());
    const float left = std::min(0.0f, std::clamp(slid, -caretX, std::max(room, 0.0f) - caretX));
    const float bottom = (height() - fontSize_) / 2;
    label_->setPosition({left, height() / 2});
    caret_->setPosition({left + caretX, bottom});
    // The underline ends at the caret and has no width without a composition.
    underline_->setSize({widthOf(composing), kCaretWidth});
    underline_->setPosition({left + caretX - underline_->width(), bottom - kCaretWidth});

    caret_->setVisible(focused_);
    // Starting the blink anew at each refresh keeps the caret visible while the player types.
    unschedule("blink");
    if (focused_) schedule("blink", kBlinkSeconds, [this] { caret_->setVisible(!caret_->isVisible()); });
}

void EditBox::touched(TouchPhase phase, const Touch& touch) {
    Widget::touched(phase, touch);
    if (phase != TouchPhase::Ended) return;

    // The first tap puts the caret at the end; later ones, where they land.
    caretIndex_ = characters_.size();
    // The caret walks back from the end until its x, less a quarter of the font size, is no longer
    // right of the tap. With characters 20 wide at size 24, a tap at 50 passes 60 and stops at 40,
    // after the second one.
    const float x = label_->toLocal(touch.position).x;
    while (focused_ && caretIndex_ > 0 && widthOf(shown(0, caretIndex_)) - fontSize_ / 4 > x) --caretIndex_;
    // Comes after the loop, which must still see whether the box had the focus before this tap.
    director().input().setFocus(this);
    refresh();
}

}  // namespace engine
