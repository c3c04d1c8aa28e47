#pragma once

#include "ui/layout.h"

namespace niu::fruit {

/// A key of the machine. What is printed on its cap sinks with it, and it stays down while it is not active.
class CapButton : public Button {
public:
    CapButton(Picture normal, Picture pressed, Node* print);

    void setUsable(bool usable);

private:
    void touched(TouchPhase phase, const Touch& touch) override;
    void setDown(bool down);

    Ref<Node> print_;
};

}  // namespace niu::fruit
