/*
 * Shows the table's status on a dial and ticks its seconds down to zero. A new status flips the
 * dial, and its picture and number change in the middle of the flip, while a separate one-second
 * schedule lowers the counter. The number and the status picture are children of the dial, so they
 * flip with it.
 */
#include "tables/hundred/hcount_down.h"

#include "net/messages/hundred_records.h"
#include "services/audio_manage.h"
#include "tables/chips/chips.h"
#include "ui/toast.h"

namespace niu {
namespace {

/// Null for a status that has no picture.
const char* pictureOf(int status) {
    switch (status) {
        case kHundredClosed:
        case kHundredIdle: return "nao1_n.png";
        case kHundredBetting: return "nao3_n.png";
        case kHundredOpening: return "nao2_n.png";
        default: return nullptr;
    }
}

}  // namespace

HcountDown::HcountDown(Vec2 point) {
    dial_ = put(this, sprite("bai14_n.png"), point);
    digits_ =
        place(dial_.get(), atlasLabel("", "shuzi1_n.png", {30, 42})->advance(27), Anchor::Centre, {0, -4});
    statusPicture_ = put(dial_.get(), sprite({}), {dial_->width() / 2, 0}, Anchor::Top);
    resetCountDown();
}

void HcountDown::resetCountDown() {
    unschedule(&HcountDown::counting);
    digits_->setText("0");
    statusPicture_->setPicture(pictureOf(kHundredIdle));
}

void HcountDown::startCountDown(int seconds, int status) {
    counter_ = seconds;
    dial_->stopAllActions();
    // The dial is squeezed to almost no width before showStatusTime runs, which hides the change.
    // That comes after 0.2 seconds, ahead of the first tick.
    dial_->run(act::sequence({act::scaleTo(0.2f, 0.01f, 1), act::call([=, this] { showStatusTime(status); }),
                              act::scaleTo(0.2f, 1.2f, 1), act::scaleTo(0.07f, 1, 1)}));
    unschedule(&HcountDown::counting);
    // From 3 the schedule fires three times and shows 2, 1 and 0. With 0 seconds it isn't started,
    // as the repeats would be negative.
    if (seconds > 0) schedule(&HcountDown::counting, 1, {.repeats = seconds - 1});
}

void HcountDown::showStatusTime(int status) {
    status_ = status;
    const char* picture = pictureOf(status);
    // An unknown status is still remembered, but the old picture stays.
    if (!picture) return;
    statusPicture_->setPicture(picture);
    digits_->setText(std::to_string(status == kHundredClosed ? 0 : counter_));
    if (status == kHundredClosed) toast("桌子已经关闭,请退出后重新登录");
}

void HcountDown::counting() {
    digits_->setText(std::to_string(--counter_));
    if (status_ == kHundredBetting && counter_ <= kAudibleSeconds)
        audioManage::setAudio("audio_count_down.mp3");
}

}  // namespace niu
