#pragma once

#include "ui/layout.h"

namespace niu {

/// An on/off switch whose thumb is dragged to one end of its track. It starts on.
class SwitchButton : public Button {
public:
    using Listener = std::function<void(SwitchButton*)>;

    SwitchButton(Picture background, Picture onPicture, Picture offPicture, Picture thumbPicture,
                 Label* onText, Label* offText);
    static SwitchButton* create(Picture background, Picture onPicture, Picture offPicture,
                                Picture thumbPicture, Label* onText, Label* offText);

    bool isOn() const { return on_; }
    void setOn(bool on);
    /// Called after a touch that ended on the thumb.
    void addSwitchLister(Listener listener) { listener_ = std::move(listener); }

    /// Only the thumb takes touches.
    bool hitTest(Vec2 screenPoint) const override { return thumb_->hitTest(screenPoint); }

private:
    Vec2 thumbPlace(float x) const;
    void showSide(bool on);
    void touched(TouchPhase phase, const Touch& touch) override;
    bool keepsDrags() const override { return true; }

    Ref<Sprite> onSide_;
    Ref<Sprite> offSide_;
    Ref<Sprite> thumb_;
    bool on_ = true;
    Listener listener_;
};

}  // namespace niu
