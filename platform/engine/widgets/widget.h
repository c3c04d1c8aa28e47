#pragma once

#include <functional>

#include "engine/scene/sprite.h"

namespace engine {

/// `Ended` is a release on the widget; one beside it, or a touch that was taken away, is `Cancelled`.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A sprite that can take the touches on its box; by itself, an image view. It has four separate states:
/// visible; enabled (else it and its subtree are neither drawn nor touched); touchable; and bright (else it
/// has its disabled look).
class Widget : public Sprite {
public:
    using Sprite::Sprite;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// A touchable widget swallows its touches, with or without a handler.
    bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }
    bool isBright() const { return bright_; }
    void setBright(bool bright) { bright_ = bright; }
    /// Bright and touchable, or greyed out and not; drawn either way.
    void setActive(bool active) { bright_ = touchable_ = active; }

    /// Makes the widget touchable and reports every phase.
    void setTouchHandler(std::function<void(Widget*, TouchPhase)> handler);

protected:
    bool isPressed() const { return pressed_; }
    virtual void touched(TouchPhase phase, const Touch& touch);

    bool onTouchDown(const Touch& touch) override;
    void onTouchMove(const Touch& touch) override;
    void onTouchUp(const Touch& touch) override;
    void onTouchCancel(const Touch& touch) override;

private:
    std::function<void(Widget*, TouchPhase)> handler_;
    bool enabled_ = true;
    bool touchable_ = false;
    bool bright_ = true;
    bool pressed_ = false;
};

}  // namespace engine
