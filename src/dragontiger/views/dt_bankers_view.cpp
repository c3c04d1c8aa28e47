/*
 * Shows the banker queue and sends the player's requests to join or leave it. The rows come only
 * from the server's list, which the view requests when it is built and again after a successful
 * change of banker or queue. The buttons start disabled and get their state through
 * `updateStatus`.
 */
#include "dragontiger/views/dt_bankers_view.h"

#include "dragontiger/net/dt_messages.h"
#include "net/message_factory.h"
#include "ui/amounts.h"

namespace niu {

DTBankersView::DTBankersView() : DTListPopup(Edge::Right, "hundred_tab_queue.png", "dtBankers%d") {
    // Shares its spot with `leave_`, so the caller of `updateStatus` should show one of them at a
    // time.
    join_ = place(panel(), button("longhu9-1_n.png", "longhu9-1_s.png"), Anchor::Bottom, {0, 60});
    join_->onTap([] { sendMessage<DTReqBeBankerPacket>(); })->setEnabled(false);
    leave_ =
        place(panel(), button("longhu10_n.png", "longhu10_s.png", "longhu11_n.png"), Anchor::Bottom, {0, 60});
    leave_->onTap([] { sendMessage<DTCancelBeBankerPacket>(); })->setEnabled(false);
    coinsNeeded_ = place(panel(), label("需要金币", 28, kDTCoinColor)->fitWidth(panel()->width() - 50),
                         Anchor::Bottom, {0, 15});
    sendMessage<DTGetBankerListPacket>();
}

void DTBankersView::updateStatus(bool joinShown, bool leaveShown, bool leaveActive, int64_t coinsNeeded) {
    join_->setEnabled(joinShown);
    leave_->setEnabled(leaveShown);
    leave_->setActive(leaveActive);
    coinsNeeded_->setVisible(joinShown);
    coinsNeeded_->setText(coinsNeededText(coinsNeeded));
}

// The unit grows with the amount: 9,999 stays as it is, 12,345 becomes 1.2万, 12,340,000 becomes
// 1234万 and 250,000,000 becomes 2.5亿.
std::string DTBankersView::coinsNeededText(int64_t coins) {
    const auto exact = static_cast<double>(coins);
    if (coins >= kHundredMillion) return formatted("需要金币%0.1f亿", exact / kHundredMillion);
    if (coins >= 1'000 * kTenThousand) return formatted("需要金币%0.0f万", exact / kTenThousand);
    if (coins >= kTenThousand) return formatted("需要金币%0.1f万", exact / kTenThousand);
    return formatted("需要金币%lld", coins);
}

void DTBankersView::onMessage(Message& message) {
    if (message.failed()) return;
    switch (message.cmd) {
        case DTKickoutBankerPacket::kId:
        case DTChangeBankPacket::kId:
        case DTReqBeBankerPacket::kId:
        case DTCancelBeBankerPacket::kId: return sendMessage<DTGetBankerListPacket>();
        case DTGetBankerListPacket::kId:
            // The reply replaces the list, so without this the old rows would stay beside the new
            // ones.
            clearRows();
            return addRows(message.as<DTGetBankerListPacket>().players);
    }
}

}  // namespace niu
