/*
 * Shows a result as nodes that fade in, play one action, fade out and remove themselves, so no
 * pointer to them is kept. A seated player gets a rising amount, and the player's own result adds
 * a sound and a banner.
 */
#include "tables/five_seat/settlement_manage.h"

#include "app/myinfo.h"
#include "services/audio_manage.h"
#include "tables/five_seat/room_scene.h"

namespace niu {
namespace {

constexpr float kRiseSeconds = 2;

}  // namespace

AtlasLabel* settlementManage::amountLabel(int64_t amount) {
    // Zero counts as a win here and reads "+0".
    return atlasLabel(formatted("%+lld", amount), amount < 0 ? "room66_s.png" : "room66_n.png", {63, 93},
                      '+');
}

void settlementManage::showGetMoney(int uid, int64_t amount) {
    const bool mine = uid == me().uid;
    // The sound comes before the seat lookup, so it plays even when the own uid has no place.
    if (mine) audioManage::setAudio(amount < 0 ? "lose.mp3" : "win.mp3");
    const PosID pos = table_.posOf(uid);
    if (pos == kNoPos) return;
    floatAmount(pos, amount);
    if (!mine) return;
    Sprite* banner = sprite(amount < 0 ? "room48_n.png" : "room54_n.png");
    showBriefly(put(this, banner, table_.geometry.tableCenter), act::delay(3));
}

void settlementManage::floatAmount(PosID pos, int64_t amount) {
    const SeatGeometry& geometry = table_.geometry;
    AtlasLabel* number = amountLabel(amount);
    Vec2 start = geometry.myCardRects[2].at(Anchor::Bottom);
    Vec2 end = geometry.aboveMyCards(20);
    if (pos != kOwnPos) {
        // Measured from the box's centre towards the table's middle: a box 100 wide and a card gap
        // of 25 give 50 + 75 = 125.
        const float reach = geometry.boxSize.width / 2 + 3 * geometry.getCardGap();
        const Vec2 beside = geometry.boxCenter(pos) + Vec2{isOnRight(pos) ? -reach : reach, 0};
        start = beside - Vec2{0, geometry.boxSize.height / 2};
        end = beside + Vec2{0, 0.7f * geometry.boxSize.height};
        number->setScale(0.4f);
    }
    showBriefly(put(this, number, start, Anchor::Bottom, {.z = 1}), act::moveTo(kRiseSeconds, end));
}

void settlementManage::showBriefly(Node* node, Action meanwhile) {
    node->setOpacity(0);
    // The steps run in turn, so an amount lasts 0.2 + 2 + 0.2 = 2.4 seconds. Removal has to come
    // last, as it ends the node.
    node->run(
        act::sequence({act::fadeIn(0.2f), std::move(meanwhile), act::fadeOut(0.2f), act::removeSelf()}));
}

}  // namespace niu
