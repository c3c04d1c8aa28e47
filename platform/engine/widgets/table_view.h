#pragma once

#include <map>
#include <optional>

#include "engine/widgets/scroll_view.h"

namespace engine {

class TableView;

/// Gives a table view its cells and hears of taps on them. Every call names the table that asks.
class TableSource {
public:
    virtual size_t numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, size_t index) = 0;
    /// A new node, which is given the cell's size and placed by its bottom left corner; it may be null.
    virtual Node* tableCellAtIndex(TableView* table, size_t index) = 0;

    virtual void tableCellTouched(TableView*, size_t /*index*/) {}
    virtual void tableCellHighlight(TableView*, size_t /*index*/) {}
    virtual void tableCellUnhighlight(TableView*, size_t /*index*/) {}

protected:
    ~TableSource() = default;
};

/// A scroll view that builds only the cells in sight, from the left or from the top. It is empty until
/// `reloadData`. The source must outlive its place in the tree, as an ancestor does.
class TableView : public ScrollView {
public:
    TableView(TableSource* source, Direction direction, Size size)
        : ScrollView(direction, size), source_(source) {}

    /// Takes the count and the sizes anew and rebuilds the cells. The view stays as far from the start as it
    /// was.
    void reloadData();

    /// The cell, or null while it is out of sight.
    Node* cell(size_t index) const;

private:
    size_t count() const { return edges_.size() - 1; }
    /// How far a point of the content lies from the table's start.
    float distanceOf(Vec2 contentPoint) const;
    std::optional<size_t> indexAt(Vec2 screenPoint) const;
    void buildCell(size_t index);
    void offsetChanged() override;
    void touched(TouchPhase phase, const Touch& touch) override;

    TableSource* source_;
    std::vector<float> edges_{0};  // The distance at which each cell starts, and the last one ends.
    std::map<size_t, Ref<Node>> cells_;
    std::optional<size_t> highlighted_;
};

}  // namespace engine
