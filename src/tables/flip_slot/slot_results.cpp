/*
 * Announces the type of a hand and the outcome of a bet as a popup over the slot scene. Both kinds
 * start with a holder from announce, which clears the one before and takes the new one through
 * growing, staying and fading; the caller then fills it with pictures or a counting amount. Since
 * the contents are children of the holder, they move and go with it.
 */
#include "app/userdata.h"
#include "engine/scene/particles.h"
#include "services/audio_manage.h"
#include "tables/flip_slot/count_up_label.h"
#include "tables/flip_slot/room_slot_scene.h"

namespace niu {
namespace {

constexpr char kPlate[] = "xiao2_n.png";
constexpr char kBullSign[] = "xiao3_n.png";

// Both ends are excluded, so this relies on the numbered types lying between the two constants.
bool isNumberedBull(int type) {
    return type > CardTypeNoBull && type < CardTypeBullBull;
}

void addTurningLight(Node* parent, float secondsPerHalfTurn) {
    place(parent, sprite("xiaolight_n.png"))->run(act::rotateBy(secondsPerHalfTurn, 180));
}

void addTypeName(Node* badge, int type) {
    if (isNumberedBull(type) || type == CardTypeBullBull) {
        const Vec2 centre = badge->size().at(Anchor::Centre);
        put(badge, sprite(kBullSign), centre, Anchor::Right);
        // The two signs meet at the badge's centre. A numbered type finds its picture by type + 3,
        // so 5 gives xiao8_n.png.
        put(badge, sprite(type == CardTypeBullBull ? kBullSign : formatted("xiao%d_n.png", type + 3)), centre,
            Anchor::Left);
    }
    if (type == CardTypeNoBull) place(badge, sprite("xiao16_n.png"));
    if (type == CardTypeBomb) place(badge, sprite("xiao15_n.png"));
    if (type == CardTypeFiveFlower) place(badge, sprite("xiao14_n.png"));
    if (type == CardTypeFiveSmall) place(badge, sprite("xiao13_n.png"));
}

}  // namespace

void roomSlotScene::showCowNum(int type) {
    Node* badge = announce(1);
    if (type != CardTypeNoBull) addTurningLight(badge, 3);
    place(badge, sprite(kPlate));
    addTypeName(badge, type);
    // Other types last 0.3 + 0.1 + 1 + 0.4 = 1.8 seconds by the sequence in announce; a numbered
    // bull goes after 1.5, when its fade has just begun.
    if (isNumberedBull(type)) badge->scheduleOnce("remove", 1.5f, [this, badge] { removeNode(badge); });
    audioManage::playeBullEffect(type, kFemale);
}

void roomSlotScene::showResult(int64_t betSum, int64_t reward) {
    updateResult();
    Node* popup = announce(3.6f);
    Vec2 amountAt = popup->size().at(Anchor::Centre);
    // Getting back exactly what was bet counts as a win.
    if (reward >= betSum) {
        // The rain hangs on the scene, not on the popup, so it has a tag of its own to be removed
        // by. It has to follow announce, which clears that tag.
        put(this, make<Particles>("moneyAnim.plist"), screenAt(Anchor::Top) + Vec2{0, 100},
            {.z = kOverlayZ, .tag = kCoinRainTag});
        audioManage::playEffect("winmoney.mp3");
        addTurningLight(popup, 4);
        amountAt.y -= place(popup, sprite(kPlate))->height() / 2;
        place(popup, sprite("xiao17_n.png"));
    }
    put(popup, make<CountUpLabel>(reward), amountAt);
}

// Badges and settlements share a place, so each takes the place of the one before.
Node* roomSlotScene::announce(float staySeconds) {
    removeChild(kAnnouncementTag);
    removeChild(kCoinRainTag);
    Node* holder = put(this, sprite("kong_n.png"), {width() / 2, 0.7f * height()}, {.tag = kAnnouncementTag});
    holder->setScale(0.1f);
    holder->run(act::sequence({act::scaleTo(0.3f, 1.3f), act::scaleTo(0.1f, 1), act::delay(staySeconds),
                               act::fadeOut(0.4f), act::call([this, holder] { removeNode(holder); })}));
    return holder;
}

// A popup that announce replaces doesn't come through here, so updateMyInfo waits for one that
// ends by itself.
void roomSlotScene::removeNode(Node* announcement) {
    announcement->removeFromParent();
    removeChild(kCoinRainTag);
    updateMyInfo();
}

}  // namespace niu
