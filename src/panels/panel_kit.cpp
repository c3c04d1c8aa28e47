/*
 * Places a stretched picture, 24 narrower and lower than the page.
 */
#include "panels/panel_kit.h"

namespace niu {

Widget* addReadingWell(Node* page) {
    return place(page, nineSlice("nk2_n.png", page->size() - Size{24, 24}));
}

}  // namespace niu
