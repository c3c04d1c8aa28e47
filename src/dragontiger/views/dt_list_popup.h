#pragma once

#include "dragontiger/net/dt_records.h"
#include "dragontiger/views/dt_popup.h"
#include "engine/widgets/list_view.h"
#include "net/message.h"
#include "services/http_req.h"

namespace niu {

/// A panel of players that slides in from one side of the screen. A tap on a row opens that player's card.
class DTListPopup : public DTPopup {
public:
    /// Slides the panel out again.
    void dismiss() override;

protected:
    enum class Edge { Left, Right };

    /// The title is a tab on the left edge. `pictureTag` is a pattern that names the download of a row's
    /// picture by the row's index.
    DTListPopup(Edge edge, Picture title, const char* pictureTag);

    virtual void onMessage(Message& message) = 0;

    Widget* panel() const { return panel_; }
    void clearRows();
    /// Adds them at the bottom and scrolls there.
    void addRows(const std::vector<DTplayerInfo>& players);

private:
    void addRow(const DTplayerInfo& player);
    void onPlayerClick(const DTplayerInfo& player);
    void onLoadImage(const httpRspImg& reply);

    const char* pictureTag_;
    Vec2 hiddenPlace_;
    Ref<Widget> panel_;
    Ref<ListView> list_;
    std::map<std::string, Ref<Sprite>> rowPictures_;  // By the tag of their download.
};

}  // namespace niu
