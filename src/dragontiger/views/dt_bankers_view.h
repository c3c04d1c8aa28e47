#pragma once

#include "dragontiger/views/dt_list_popup.h"

namespace niu {

/// The players who wait for the bank, with the buttons to join them and to leave them.
class DTBankersView : public DTListPopup {
public:
    DTBankersView();

    /// The table keeps the buttons in step with its own.
    void updateStatus(bool joinShown, bool leaveShown, bool leaveActive, int64_t coinsNeeded);

    static std::string coinsNeededText(int64_t coins);

private:
    void onMessage(Message& message) override;

    Ref<Button> join_;
    Ref<Button> leave_;
    Ref<Label> coinsNeeded_;
};

}  // namespace niu
