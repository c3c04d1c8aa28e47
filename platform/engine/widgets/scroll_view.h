#pragma once

#include "engine/widgets/box.h"

namespace engine {

/// A window onto a larger `content` node that the finger and the wheel move along one axis. The offset is the
/// content's position: 0 shows its left or bottom end. Content that is too short rests at the left or the
/// top.
class ScrollView : public Box {
public:
    ScrollView(Direction direction, Size size);

    Direction direction() const { return direction_; }
    Node* content() const { return content_; }
    /// Leaves the offset as it is.
    void setContentSize(Size size) { content_->setSize(size); }

    Vec2 offset() const { return content_->position(); }
    /// The offset is not clamped.
    void setOffset(Vec2 offset);
    /// To the left or top end, and to the right or bottom end.
    void jumpToStart();
    void jumpToEnd();

protected:
    /// Resizes the content and keeps the view as far from its start as it was, within the new ends.
    void resizeContent(float length);
    bool isDragging() const { return dragging_; }
    virtual void offsetChanged() {}

    void touched(TouchPhase phase, const Touch& touch) override;
    bool takesOverDrag(const Touch& touch) override;
    bool onWheel(Vec2 screenPoint, float notches) override;

    float along(Vec2 vector) const { return direction_ == Direction::Horizontal ? vector.x : vector.y; }
    float along(Size size) const { return along(size.at(Anchor::TopRight)); }

private:
    float lowestOffset() const;
    float highestOffset() const;
    float clamped(float offset) const { return std::clamp(offset, lowestOffset(), highestOffset()); }
    void scrollTo(float offset);
    void trackSpeed(float seconds);
    void glide(float seconds);

    Direction direction_;
    Ref<Node> content_;
    bool dragging_ = false;
    float speed_ = 0;
    float draggedThisFrame_ = 0;
};

}  // namespace engine
