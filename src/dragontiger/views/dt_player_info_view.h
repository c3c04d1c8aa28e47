#pragma once

#include "dragontiger/net/dt_records.h"
#include "dragontiger/views/dt_popup.h"

namespace niu {

/// A player's card: picture, nickname, id, sex, coins, record and coupons, and for the banker the rounds
/// left.
class DTPlayerInfoView : public DTPopup {
public:
    DTPlayerInfoView(const DTplayerInfo& player, bool showBankerTimes);
};

}  // namespace niu
