// The bidding of a five-seat hand: who banks, and at which multiples the others play.

#include "app/myinfo.h"
#include "net/messages/table_messages.h"
#include "services/audio_manage.h"
#include "tables/five_seat/count_down_manage.h"
#include "tables/five_seat/op_manage.h"
#include "tables/five_seat/room_scene.h"

namespace niu {

void roomScene::showBeBankerUI() {
    // Someone who is not in the hand sees the clock but gets no buttons.
    if (me().playerStatus == kPlayerInHand) buttons_->showBeBankerChoose();
    clock_->showCountDown();
}

void roomScene::onBankerCall(const callBankerMsg& push) {
    playBankerTick();
    if (push.uid == me().uid) {
        buttons_->removeBeBankerChoose();
        clock_->removeCountDown();
    }
    // The marker has to stand before the blinking starts, or the last to answer would be left out
    // of it.
    showBeBankerFlag(push.uid, push.call == callBankerMsg::kCall);
    if (push.allAnswered != 1) return;
    // The ticking lasts about 1.7 seconds, and removeBankerFlags cuts it short when the banker is
    // confirmed earlier.
    schedule(&roomScene::playBankerTick, 0.08f, {.repeats = 20});
    blinkBankerFlags();
}

void roomScene::playBankerTick() {
    audioManage::setAudio("banker1.mp3");
}

void roomScene::showBeBankerFlag(int uid, bool called) {
    const PosID pos = posOf(uid);
    if (pos == kNoPos) return;
    // Every seat has one tag for each answer, so blinkBankerFlags can tell the two groups apart by
    // tag alone.
    const int tag = (called ? kCalledTag : kDeclinedTag) + getSeatIdByUid(uid);
    removeChild(tag);
    Sprite* marker = sprite(called ? "room56_n.png" : "room57_n.png");
    put(this, marker, geometry.markerCenter(pos, marker->size()), {.tag = tag});
}

// The lot is drawn among those who called, or among everybody when nobody did.
void roomScene::blinkBankerFlags() {
    for (const int firstTag : {kCalledTag, kDeclinedTag}) {
        bool any = false;
        for (int seat = 0; seat < kSeats; ++seat) {
            Node* marker = child(firstTag + seat);
            if (!marker) continue;
            marker->stopAllActions();
            marker->run(act::forever(act::animate({"room56_n.png", "room57_n.png"}, 0.1f)));
            any = true;
        }
        // If seats 1 and 3 called, only their markers blink, and the loop never reaches those who
        // declined.
        if (any) return;
    }
}

void roomScene::removeBankerFlags() {
    unschedule(&roomScene::playBankerTick);
    // One run over both groups, from the first called tag to the last declined one, so nothing
    // else on the table may have a tag in that range.
    for (int tag = kCalledTag; tag < kDeclinedTag + kSeats; ++tag) removeChild(tag);
}

void roomScene::onBankerConfirmed(const confirmBankerMsg& push) {
    audioManage::setAudio("banker2.mp3");
    // Stored before anything is scheduled, because the buttons that come half a second later are
    // built from this list.
    mulOptions = push.multiples;
    bankerUid = push.bankerUid;
    buttons_->removeBeBankerChoose();
    if (bankerUid == me().uid) {
        clock_->startCountDown(push.seconds);
    } else {
        // The count starts now but stays silent. The clock appears together with the multiples and
        // goes on with the seconds then left, so the delay costs no accuracy.
        clock_->startCountDownBackground(push.seconds);
        if (me().playerStatus == kPlayerInHand) scheduleOnce(&roomScene::showMultiple, 0.5f);
    }
    removeBankerFlags();
    showTheBankerAnimation(bankerUid, true);
}

void roomScene::showTheBankerAnimation(int uid, bool animate) {
    const PosID pos = posOf(uid);
    if (pos == kNoPos) return;
    const Size half = geometry.boxSize * 0.5f;
    // The flag ends at a lower corner of the box. For a box of 80 by 100 around (500, 300) that is
    // (540, 250) on the right side and (460, 250) elsewhere.
    const Vec2 end = geometry.boxCenter(pos) + Vec2{isOnRight(pos) ? half.width : -half.width, -half.height};
    const auto showFlag = [this](Vec2 at) {
        removeChild(kBankerTag);
        return put(this, sprite("room59_n.png"), at, Anchor::Bottom, {.z = 1, .tag = kBankerTag});
    };
    if (!animate) {
        showFlag(end);
        return;
    }

    // The stamp has the flag's tag, so that whatever would remove the flag also stops it from coming.
    removeChild(kBankerTag);
    Sprite* stamp = sprite("room56_n.png");
    const Vec2 start = geometry.markerCenter(pos, stamp->size());
    put(this, stamp, start, {.tag = kBankerTag})->setScale(1.4f);
    // The stamp shrinks from 1.4 to 0.7 and springs back to 1 before the flag replaces it. The
    // closure copies showFlag and both points, since it runs after this method has returned.
    stamp->run(act::sequence({act::scaleTo(0.3f, 0.7f), act::scaleTo(0.1f, 1),
                              act::call([=] { showFlag(start)->run(act::moveTo(0.5f, end)); })}));
}

void roomScene::showMultiple() {
    buttons_->showMulChoose();
    clock_->showCountDown();
}

void roomScene::onMultiple(const setMulMsg& push) {
    // Also clears the choice when it is still open as the own multiple arrives.
    if (push.uid == me().uid) buttons_->removeMulChoose();
    showMulNum(push.uid, push.multiple);
}

void roomScene::showMulNum(int uid, int multiple) {
    const PosID pos = posOf(uid);
    if (pos == kNoPos) return;
    const int seat = getSeatIdByUid(uid);
    const Vec2 onCards{(isOnRight(pos) ? 2 : 3) * geometry.getCardGap(), geometry.getCardSize(pos).height};
    const Vec2 overName{0, geometry.boxSize.height / 2 + 30};
    // The own number stands above the name at the box, and the others stand on the cards. With a
    // gap of 30 it is moved 60 along the cards on the right side and 90 elsewhere.
    const Vec2 foot = pos == kOwnPos ? getBoxCenterBySeatid(seat) + overName : getPosBySeatid(seat) + onCards;
    const int tag = kMultipleTag + seat;
    removeChild(tag);
    put(this, numberWithUnit(multiple, "room63_n.png", {19, 29}, "room67_n.png"), foot, Anchor::Bottom,
        {.tag = tag});
}

void roomScene::removeMulNums() {
    for (int seat = 0; seat < kSeats; ++seat) removeChild(kMultipleTag + seat);
}

}  // namespace niu
