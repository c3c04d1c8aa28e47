#pragma once

#include "dragontiger/views/dt_style.h"

namespace niu {

/// The panel in the lower right corner: the player's result for this visit, and the server's three figures of
/// the round. The captions are part of its picture.
class DTInfoView : public Widget {
public:
    DTInfoView();

    void updateInfo(int64_t winTotal, int64_t dragon, int64_t tie, int64_t tiger);

private:
    std::array<Ref<Label>, 4> lines_;
};

}  // namespace niu
