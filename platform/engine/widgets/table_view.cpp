/*
 * Lays cells of varying length end to end and keeps nodes only for those that overlap the view.
 * reloadData turns the source's sizes into running sums in edges_, from which placement, hit tests
 * and visibility are all worked out. Distances run from the table's start, so vertical ones are
 * turned over from the content's upward y.
 */
#include "engine/widgets/table_view.h"

namespace engine {

void TableView::reloadData() {
    content()->removeAllChildren();
    cells_.clear();
    highlighted_.reset();
    edges_ = {0};
    for (size_t i = 0, cells = source_->numberOfCellsInTableView(this); i < cells; ++i) {
        // A negative length counts as zero, since the binary search in indexAt needs edges_ in
        // ascending order.
        edges_.push_back(edges_.back() + std::max(0.0f, along(source_->tableCellSizeForIndex(this, i))));
    }
    resizeContent(edges_.back());
}

Node* TableView::cell(size_t index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

float TableView::distanceOf(Vec2 contentPoint) const {
    return direction() == Direction::Horizontal ? contentPoint.x : edges_.back() - contentPoint.y;
}

std::optional<size_t> TableView::indexAt(Vec2 screenPoint) const {
    const float distance = distanceOf(content()->toLocal(screenPoint));
    if (distance < 0 || distance >= edges_.back()) return std::nullopt;
    // With edges 0, 50 and 80, a distance of 50 finds 80 as the first edge beyond it, which gives
    // cell 1.
    return std::upper_bound(edges_.begin(), edges_.end(), distance) - edges_.begin() - 1;
}

void TableView::buildCell(size_t index) {
    // The source's list may have shrunk since the last reload.
    Node* node =
        index < source_->numberOfCellsInTableView(this) ? source_->tableCellAtIndex(this, index) : nullptr;
    // A null node is recorded too, so the source is not asked again at every scroll step.
    cells_[index] = node;
    if (!node) return;
    node->setSize(source_->tableCellSizeForIndex(this, index));
    setCorner(*node, direction() == Direction::Horizontal ? Vec2{edges_[index], 0}
                                                          : Vec2{0, edges_.back() - edges_[index + 1]});
    content()->add(node);
}

void TableView::offsetChanged() {
    const float start = distanceOf(size().at(Anchor::TopLeft) - offset());
    const float end = start + along(size());
    const auto inSight = [&](size_t i) {
        // The max rules out cells of zero length, even inside the view.
        return edges_[i] < end && edges_[i + 1] > std::max(start, edges_[i]);
    };

    std::erase_if(cells_, [&](const auto& entry) {
        if (inSight(entry.first)) return false;
        if (entry.second) entry.second->removeFromParent();
        return true;
    });
    for (size_t i = 0; i < count(); ++i) {
        if (inSight(i) && !cells_.contains(i)) buildCell(i);
    }
}

void TableView::touched(TouchPhase phase, const Touch& touch) {
    ScrollView::touched(phase, touch);
    if (phase == TouchPhase::Began) {
        highlighted_ = indexAt(touch.position);
        if (highlighted_) source_->tableCellHighlight(this, *highlighted_);
        return;
    }
    if (!highlighted_ || (phase == TouchPhase::Moved && !isDragging())) return;

    // Cleared before the source is called, so a callback that reloads finds no stale highlight.
    const size_t index = *std::exchange(highlighted_, std::nullopt);
    source_->tableCellUnhighlight(this, index);
    if (phase == TouchPhase::Ended && indexAt(touch.position) == index)
        source_->tableCellTouched(this, index);
}

}  // namespace engine
