#pragma once

#include <string>

#include "engine/scene/node.h"

namespace engine {

/// A node that can have the keyboard.
class TextInput {
public:
    virtual Node& inputNode() = 0;
    virtual void insertText(const std::string& text) = 0;
    /// What an input method has so far, shown at the caret until it is replaced or committed.
    virtual void setComposition(const std::string& text) = 0;
    virtual void pressKey(Key key) = 0;
    virtual void focusChanged(bool focused) = 0;

protected:
    ~TextInput() = default;
};

/// Hands the finger, the wheel and the keys to the running scene. While scenes change, it drops them.
class InputRouter {
public:
    void touchDown(Vec2 point);
    void touchMove(Vec2 point);
    void touchUp(Vec2 point);
    void wheel(Vec2 point, float notches);
    void key(Key key);
    void text(const std::string& text);
    void composition(const std::string& text);

    /// Who has the keyboard, or null. A touch elsewhere, the back key and leaving the screen take it away.
    TextInput* focus();
    void setFocus(TextInput* input);

    /// Cancels the touch and drops the focus.
    void reset();

private:
    template <class Ask>
    static Ref<Node> frontToBack(Node& node, Ask ask);

    void cancelTouch();
    void focusNext();
    void tellBackKey(Node& node);

    Touch touch_;
    Ref<Node> claimant_;
    TextInput* focus_ = nullptr;
    Ref<Node> focusedNode_;
};

}  // namespace engine
