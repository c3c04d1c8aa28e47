#pragma once

#include "engine/widgets/widget.h"

namespace engine {

/// A widget with a pressed and a disabled picture; where it lacks one, it darkens its normal picture. It also
/// serves as a menu item, whose disabled state is `setActive(false)`. The setters can be chained:
///
///     button("an8_n.png", "an8_s.png")->caption("wen20_n.png")->onTap([this] { send(); })
class Button : public Widget {
public:
    explicit Button(Picture normal = {}, Picture pressed = {}, Picture disabled = {});

    void setPictures(Picture normal, Picture pressed = {}, Picture disabled = {});

    /// Centres a picture, or any node, on the button, in place of the earlier caption.
    Button* caption(Picture picture);
    Button* caption(Node* node);
    Button* tagged(int tag);

    Button* onTap(std::function<void()> action);
    /// For one handler that serves several buttons by their tags.
    template <class T>
    Button* onTap(T* target, void (T::*handler)(Widget* sender)) {
        return onTap([this, target, handler] { (target->*handler)(this); });
    }

    Appearance appearance() const override;

protected:
    void touched(TouchPhase phase, const Touch& touch) override;
    void draw(DrawList& list, const Transform& toScreen, Color tint) const override;

private:
    /// The picture for the present state; empty where the button has none.
    const Picture& statePicture() const;

    Picture pressed_;
    Picture disabled_;
    Ref<Node> caption_;
    std::function<void()> action_;
};

}  // namespace engine
