/*
 * Stacks four number labels about the panel's middle and rewrites all of them at each update.
 */
#include "dragontiger/views/dt_info_view.h"

namespace niu {
namespace {

constexpr float kLinePitch = 41;

}  // namespace

DTInfoView::DTInfoView() : Widget("longhu35-1_n.png") {
    setTouchable(true);
    Vec2 at = size().centre() + Vec2{-10, 1.5f * kLinePitch};
    for (Ref<Label>& line : lines_) {
        line = put(this, label("0", 20, kDTCoinColor)->fitWidth(width() / 2 - 8), at, Anchor::Left);
        at.y -= kLinePitch;
    }
}

void DTInfoView::updateInfo(int64_t winTotal, int64_t dragon, int64_t tie, int64_t tiger) {
    // Top to bottom; tiger comes before tie, unlike in the parameters.
    const std::array values{winTotal, dragon, tiger, tie};
    for (size_t i = 0; i < lines_.size(); ++i) lines_[i]->setText(std::to_string(values[i]));
}

}  // namespace niu
