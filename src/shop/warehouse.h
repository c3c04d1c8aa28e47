#pragma once

#include <array>

#include "engine/widgets/edit_box.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The coin safe: a page for deposits and one for withdrawals. The server keeps the balances and judges the
/// amounts.
class warehouse : public baseView, public SingleInstance<warehouse> {
public:
    warehouse();

    static void show() { open(); }

    /// What a safe button does first: opens the safe, or for a VIP who has no safe password yet the popup
    /// that sets one. False, with nothing opened, for a player who must become a VIP first.
    [[nodiscard]] static bool showIfEntitled();
    /// The same, but that player is offered VIP days for coins; the caller's scene handles the reply.
    static void showOrOfferVip();

private:
    struct Page {
        Ref<Widget> body;
        Ref<Label> inHand;
        Ref<Label> inSafe;
    };

    static Page addPage(Sprite* panel);
    void buildDepositPage(Widget* body);
    void buildWithdrawPage(Widget* body);
    void showPage(size_t index);
    void showBalances();
    void deposit();
    void withdraw();

    void httpReqSuccess(const httpRspMsg& reply) override;
    void httpReqError(const httpRspMsg&) override {}
    void onDeposited(const httpRspMsg& reply);
    void onWithdrawn(const httpRspMsg& reply);

    std::array<Page, 2> pages_;
    Ref<EditBox> depositAmount_;
    Ref<EditBox> withdrawAmount_;
    Ref<EditBox> password_;
};

}  // namespace niu
