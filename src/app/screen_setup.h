#pragma once

namespace niu {

/// Fixes the design resolution for the director's view, and picks the layout scales that suit its aspect.
void setUpScreen();

}  // namespace niu
