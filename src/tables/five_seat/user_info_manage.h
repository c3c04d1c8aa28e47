#pragma once

#include "app/userdata.h"
#include "tables/five_seat/seat_geometry.h"
#include "ui/layout.h"

namespace niu {

/// The card beside a seat with that player's public data, and the emoticons that can be thrown at them.
class userInfoManage : public Node {
public:
    static userInfoManage* umNode() { return make<userInfoManage>(); }

    /// Replaces the card that is shown.
    void showInfo(const userdata& player, PosID pos, Vec2 boxCenter);
    void reset();

private:
    void addLines(LinearBox* list, const userdata& player);
    void addEmoticons(LinearBox* list);
    void onMagicImage(Widget* sender);

    int targetUid = 0;
};

}  // namespace niu
