#pragma once

#include "engine/widgets/table_view.h"
#include "panels/rank_podium.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The two rank lists, each with its top three, the player's own row and the time of its reset.
class toplist : public baseView, public TableSource, public SingleInstance<toplist> {
public:
    static void show();

    toplist();

private:
    enum ListType { kWealth = 1, kGains = 2 };

    void addTabs(Sprite* panel);
    Node* ownRow();

    void choose(ListType type);
    void showChosenTab();
    void update();
    void reset();
    void clearRows();
    void showList(const Json::Value& data);
    void showOwnRank();
    std::string pictureTag(size_t index) const;

    size_t numberOfCellsInTableView(TableView*) override { return rows_.size(); }
    Size tableCellSizeForIndex(TableView*, size_t) override { return cellSize_; }
    Node* tableCellAtIndex(TableView*, size_t index) override;

    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqImg(const httpRspImg& picture) override;
    void httpReqError(const httpRspMsg&) override {}

    /// Counts the lists shown so far, by any popup, so that a late picture cannot land on another's row.
    static inline unsigned edition_ = 0;

    ListType type_ = kWealth;
    std::vector<userdata> rows_;
    Size cellSize_;
    Ref<Button> wealthTab_;
    Ref<Button> gainsTab_;
    Ref<Sprite> page_;
    Ref<TableView> table_;
    Ref<RankPodium> podium_;
    Ref<Label> ownRank_;
    Ref<Label> ownScore_;
    Ref<Sprite> ownTrend_;
    Ref<Label> resetTime_;
};

}  // namespace niu
