#pragma once

#include "dragontiger/views/dt_history.h"
#include "dragontiger/views/dt_style.h"
#include "engine/widgets/table_view.h"
#include "net/message.h"

namespace niu {

/// The results panel in the lower left corner. Its three tabs show the past rounds as a road, as a strip of
/// beads and as the player's own record.
class DTLushuView : public Node, private TableSource {
public:
    DTLushuView();

    void addHistory(DTSide winner, bool tookPart, bool won);

private:
    enum TabIndex { kRoadTab, kBeadTab, kRecordTab, kTabs };

    struct Tab {
        Ref<Button> button;
        Ref<Sprite> page;
        Ref<TableView> table;  ///< Null on the bead tab, like the hint.
        Ref<Sprite> hint;      ///< Shows once that the table scrolls.
        std::array<Ref<Label>, kDTAreas> counts;
    };

    void addTab(int index);
    void buildRoadPage(Tab& tab);
    void buildBeadPage(Tab& tab);
    void buildRecordPage(Tab& tab);
    void addTable(Tab& tab, Rect box);

    void onMessage(Message& message);
    void showTab(int index);
    void refresh();
    Vec2 getCenterPoint(size_t beadIndex) const;
    Node* roadCell(size_t index, Size cellSize) const;
    Node* recordCell(size_t index, Size cellSize) const;

    size_t numberOfCellsInTableView(TableView* table) override;
    Size tableCellSizeForIndex(TableView* table, size_t index) override;
    Node* tableCellAtIndex(TableView* table, size_t index) override;
    bool isRoad(const TableView* table) const { return table == tabs_[kRoadTab].table.get(); }

    DTHistory history_;
    std::array<Tab, kTabs> tabs_;
    int currentTab = kRoadTab;
    Ref<Node> beads_;
};

}  // namespace niu
