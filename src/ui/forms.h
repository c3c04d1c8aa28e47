#pragma once

#include "engine/widgets/edit_box.h"
#include "ui/layout.h"

// The pieces that framed popups share.
namespace niu {

/// Hangs the title plate from the top of a panel and the content frame under it; gives the content frame.
Sprite* addTitledContent(Sprite* panel, std::string_view title, float fontSize = 40,
                         Picture frame = "sz1_n.png");

/// An edit box of its background's size, with white text and the usual placeholder colour.
EditBox* editBox(Picture background, std::string_view placeholder, size_t maxLength, float fontSize = 32);

/// The close button's place on forms and on panels with tabs.
inline constexpr Vec2 kFormCloseInset{20, 10};

/// Lays a title ribbon across the top edge of a small panel.
void addTitleRibbon(Sprite* panel, Picture ribbon);

}  // namespace niu
