#pragma once

#include "net/messages/hundred_records.h"
#include "ui/base_view.h"
#include "ui/single_instance.h"

namespace niu {

/// The card with somebody's profile at the hundred-player table. A touch beside it closes it.
class HuserInfoManage : public baseView, public SingleInstance<HuserInfoManage> {
public:
    /// The corner of the card that lies on the given point, as far as the screen allows.
    enum Corner { kTopRight = 1, kBottomRight = 2, kTopLeft = 3, kBottomLeft = 4 };

    HuserInfoManage(const std::vector<std::string>& lines, float fontSize, Vec2 cardPoint, Corner cardCorner);

    static void showMy(Vec2 point, Corner corner);
    static void showBanker(const HbankerInfo& banker, Vec2 point, Corner corner);
    static void showInfo(const HplayerInfo& row, Vec2 point, Corner corner);

private:
    void touchBegan(const Touch& touch) override;
    void hideit();

    Ref<Sprite> infoCard;
};

}  // namespace niu
