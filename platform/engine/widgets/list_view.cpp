/*
 * Stacks the items along the list's direction with a fixed spacing; each change ends in refresh(),
 * which places them all anew.
 */
#include "engine/widgets/list_view.h"

namespace engine {

void ListView::removeItem(size_t index) {
    if (index < items().size()) items()[index]->removeFromParent();
    refresh();
}

void ListView::clear() {
    content()->removeAllChildren();
    refresh();
}

void ListView::refresh() {
    // Starting at minus one spacing leaves gaps only between items: three of 50 with spacing 10
    // make 170.
    float length = items().empty() ? 0 : -spacing_;
    for (const auto& item : items()) length += along(item->size()) + spacing_;
    // Must come before the placing, which measures free space against the content's new size.
    resizeContent(length);

    float used = 0;
    for (const auto& item : items()) {
        const Size free = content()->size() - item->size();
        setCorner(*item, direction() == Direction::Horizontal
                             ? Vec2{used, free.height * (1 - fractionOf(across_))}
                             : Vec2{free.width * fractionOf(across_), free.height - used});
        used += along(item->size()) + spacing_;
    }
}

}  // namespace engine
