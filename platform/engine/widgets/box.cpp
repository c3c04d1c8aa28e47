/*
 * Places each item by its margins and advances used_, so that the next one starts where the last
 * margin ended.
 */
#include "engine/widgets/box.h"

namespace engine {

void LinearBox::arrange(Node& item, Margin margin, Align across) {
    const Size outer = item.size() + Size{margin.left + margin.right, margin.top + margin.bottom};
    const Size free = size() - outer;
    const Vec2 inset{margin.left, margin.bottom};
    if (direction_ == Direction::Horizontal) {
        setCorner(item, inset + Vec2{used_, free.height * (1 - fractionOf(across))});
        used_ += outer.width;
    } else {
        // Columns count down from the top: in a height of 100, a 30-high item after 20 used lies
        // at 50.
        setCorner(item, inset + Vec2{free.width * fractionOf(across), free.height - used_});
        used_ += outer.height;
    }
}

}  // namespace engine
