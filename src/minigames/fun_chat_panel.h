#pragma once

#include "engine/widgets/edit_box.h"
#include "engine/widgets/list_view.h"
#include "minigames/fun_overlay.h"

namespace niu {

/// The table chat of a mini-game: the last lines, an edit box and a send button. While it is hidden, a new
/// line also shows as a bubble at the button that opens it.
class FunChatPanel : public FunOverlay {
public:
    static constexpr Color kTextColor{242, 162, 60};

    /// A game's own pictures and places, measured from the panel's bottom left corner.
    struct Look {
        Picture panel;
        Picture field;
        Rect fieldBox;
        Color fieldColor = kTextColor;
        Color placeholderColor = kHintColor;
        Vec2 listCorner;
        float tallestList = 0;
        Picture send;
        Picture sendPressed = {};
        Vec2 sendAt;  ///< From the bottom right corner.
        /// The part of the screen that a bubble may cover. It stands on the bottom of it, near the button.
        Rect bubbleRoom;
    };
    using Sender = std::function<void(const std::string& text)>;

    /// Taps on `chatButton` toggle the panel. The send button closes it and hands over the text as it stands.
    /// Pictures that a game adds to `panel()` lie behind the list and the edit box.
    FunChatPanel(const Look& look, Button* chatButton, Sender send);

    void showChatBox() { toggle(); }
    void addLine(const std::string& name, const std::string& text);

private:
    void sendChat();
    void makeChatItem(const std::string& line);
    void makeOneChat(const std::string& line);
    /// Takes the place of the bubble on show.
    void showOneChat(Node* bubble);

    const Look look_;
    Sender send_;
    Ref<Button> chatButton_;
    Ref<ListView> chatList;
    Ref<EditBox> chatEdit;
};

}  // namespace niu
