/*
 * Runs the banner as a chain of actions: show drops the bar in, moveDownCallback scrolls the text,
 * and moveLeftCallback slides the bar back up. The first two stages start the next one from the
 * end of their sequence.
 */
#include "minigames/furit_speaker.h"

namespace niu {
namespace {

constexpr Color kHighlighted{255, 139, 139};
constexpr float kSlideSeconds = 0.5f;
constexpr float kScrollSeconds = 7;
constexpr float kPauseSeconds = 0.4f;

}  // namespace

FuritSpeaker::FuritSpeaker() : bar_(add(imageView("sgj_xlbd.png"))) {
    // Half its height above the origin, the bar lies just beyond the screen's top edge.
    bar_->setPosition({0, bar_->height() / 2});
    bar_->setTouchable(true);
    const Sprite* icon = place(bar_, sprite("sgj_xlb.png"), Anchor::Left, {20, 0});
    window_ = put(bar_, clipBox(bar_->size() - Size{100, 0}), {40 + icon->width(), 0});
    text_ = place(window_, label("", 34, kSand), Anchor::Left);
}

void FuritSpeaker::show(const std::string& text, bool highlight) {
    if (text.empty()) return;
    // A text still scrolling would otherwise finish its sequence and send the bar up in the middle
    // of the new message.
    text_->stopAllActions();
    text_->setText(text);
    text_->setColor(highlight ? kHighlighted : kSand);
    text_->setPosition(window_->size().at(Anchor::Left));

    bar_->stopAllActions();
    bar_->setPosition({0, bar_->height() / 2});
    bar_->run(act::sequence({act::moveBy(kSlideSeconds, {0, -bar_->height()}), act::delay(kPauseSeconds),
                             act::call([this] { moveDownCallback(); })}));
}

void FuritSpeaker::moveDownCallback() {
    // A text of 900 in a window of 600 moves left by 300, until its end shows. One that fits moves
    // by 0 and stays for the same time.
    const float overflow = std::max(0.0f, text_->width() - window_->width());
    text_->run(act::sequence({act::moveBy(kScrollSeconds, {-overflow, 0}), act::delay(kPauseSeconds),
                              act::call([this] { moveLeftCallback(); })}));
}

void FuritSpeaker::moveLeftCallback() {
    bar_->run(act::moveTo(kSlideSeconds, {0, bar_->height() / 2}));
}

}  // namespace niu
