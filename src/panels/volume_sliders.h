#pragma once

#include "engine/widgets/slider.h"
#include "ui/layout.h"

// The two volume sliders. They start at the stored volumes and change what is heard; whoever shows them
// stores the volumes on leaving.
namespace niu {

/// `onAudible` is called after every change to a volume above zero.
Slider* musicSlider(std::function<void()> onAudible = [] {});
Slider* effectSlider();

}  // namespace niu
