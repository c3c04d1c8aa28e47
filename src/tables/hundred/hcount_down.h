#pragma once

#include "ui/layout.h"

namespace niu {

/// The clock of the hundred-player table, which names the table's status and counts its seconds down. It
/// does nothing at zero: the next status comes from the server.
class HcountDown : public Node {
public:
    explicit HcountDown(Vec2 point);
    static HcountDown* HcountDownNode(Vec2 point) { return make<HcountDown>(point); }

    /// Turns the dial over to a new status.
    void startCountDown(int seconds, int status);
    /// Stops counting and shows an idle table.
    void resetCountDown();

private:
    void showStatusTime(int status);
    void counting();

    int counter_ = 0;
    int status_ = 0;
    Ref<Sprite> dial_;
    Ref<AtlasLabel> digits_;
    Ref<Sprite> statusPicture_;
};

}  // namespace niu
