#pragma once

#include <optional>

#include "engine/widgets/table_view.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// One of the operator's other games.
struct GameDetail {
    enum Status { kDownload = 1, kRewardDue = 2, kOpen = 3 };

    int gameid = 0;
    std::string imgurl;
    int status = 0;
    std::string durl;  ///< The address of its installation package.
    std::string pack;  ///< Its package name.
    std::string desc;
};

/// The popup that lists other games, each with one button: download it, claim the reward for that, or open
/// it.
class MoreGameView : public baseView, public SingleInstance<MoreGameView>, private TableSource {
public:
    static void show();
    static void dismiss() { close(); }

    MoreGameView();

private:
    void showUI();
    void onHandleClick(Widget* sender);
    static void onCloseClick();
    void clearGamelist() { gameList.clear(); }
    void handle(size_t index);
    void download(const std::string& url);

    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg& reply) override;
    void httpReqImg(const httpRspImg& reply) override;
    void onGameList(const httpRspMsg& reply);
    void onDownloadNoted(const httpRspMsg& reply, const GameDetail& game);
    void onReward(const httpRspMsg& reply);
    /// Shows as open the games whose reward the player's record says is taken; whether any was not.
    bool showRewardsTaken();

    size_t numberOfCellsInTableView(TableView*) override { return gameList.size(); }
    Size tableCellSizeForIndex(TableView*, size_t) override { return rowSize_; }
    Node* tableCellAtIndex(TableView*, size_t index) override;
    void tableCellTouched(TableView*, size_t index) override { handle(index); }

    std::vector<GameDetail> gameList;
    /// A copy of the row whose request is under way. Replies do not name theirs, so there is one at a time.
    std::optional<GameDetail> handledRow;
    Ref<TableView> table_;
    Size rowSize_;
};

}  // namespace niu
