#include "dragontiger/views/dt_players_view.h"

#include "dragontiger/net/dt_messages.h"
#include "net/message_factory.h"

namespace niu {

DTPlayersView::DTPlayersView() : DTListPopup(Edge::Left, "hundred_tab_players.png", "dtPlayers%d") {
    place(panel(), button("longhu40_n.png", "longhu40_s.png")->onTap([this] { onMoreClick(); }),
          Anchor::Bottom, {0, 40});
    // A request that was made on an earlier connection is never answered.
    observe(kSocketConnected, [this] { awaitingPage_ = false; });
    onMoreClick();
}

void DTPlayersView::onMoreClick() {
    // The reply does not name its page, so only one may be on its way.
    if (std::exchange(awaitingPage_, true)) return;
    sendMessage<DTGetPlayerPacket>([this](auto& request) { request.page = nextPage_; });
}

void DTPlayersView::onMessage(Message& message) {
    if (message.cmd != DTGetPlayerPacket::kId || !std::exchange(awaitingPage_, false) || message.failed())
        return;
    nextPage_ = saturatingAdd(nextPage_, 1);
    addRows(message.as<DTGetPlayerPacket>().players);
}

}  // namespace niu
