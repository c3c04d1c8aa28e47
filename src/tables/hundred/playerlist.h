#pragma once

#include <set>
#include <span>

#include "engine/widgets/table_view.h"
#include "net/messages/hundred_records.h"
#include "tables/hundred/side_panel.h"
#include "ui/single_instance.h"

namespace niu {

/// The side panel that lists the standing players of the hundred-player table, a page at a time, or its
/// banker queue with the button to join or leave it. The lists are the table's.
class playerlist : public SidePanel, public SingleInstance<playerlist>, private TableSource {
public:
    enum Mode { kStanding = 1, kQueueToApply = 2, kQueueToCancel = 3 };

    explicit playerlist(Mode mode);

    static void show(Mode mode) { open(mode); }
    /// The open banker queue, or null.
    static playerlist* getBankerInstance();
    /// Has an open banker queue offer the apply button, or else the cancel button.
    static void showBankerBtn(bool mayApply);

private:
    enum CellTag { kPictureTag = 100, kNameTag, kCoinsTag };

    // These two give the height that they take at the foot of the panel.
    float addMoreButton();
    float addBankerButtons();
    void setBankerBtn(bool mayApply);
    void moreBtnClicked();
    static void beBankerClicked();
    static void notbeBankerClicked();
    void refleshData();
    std::span<HplayerInfo> rows() const;
    void fetchPicture(size_t index);
    void httpReqImg(const httpRspImg& picture) override;

    size_t numberOfCellsInTableView(TableView*) override { return rows().size(); }
    Size tableCellSizeForIndex(TableView*, size_t) override { return rowSize; }
    Node* tableCellAtIndex(TableView* table, size_t index) override;
    void tableCellTouched(TableView* table, size_t index) override;

    const Mode listMode;
    int16_t nextPage = 2;
    Size rowSize;
    Ref<TableView> table_;
    Ref<Button> applyButton_;
    Ref<Button> cancelButton_;
    std::set<std::string> downloads_;  // The tags of the pictures that are on their way.
};

}  // namespace niu
