#pragma once

#include "dragontiger/views/dt_list_popup.h"

namespace niu {

/// The players at the table, loaded a page at a time.
class DTPlayersView : public DTListPopup {
public:
    DTPlayersView();

private:
    void onMoreClick();
    void onMessage(Message& message) override;

    int16_t nextPage_ = 1;
    bool awaitingPage_ = false;
};

}  // namespace niu
