#include "minigames/horse/horse_spirits_player.h"

#include "minigames/horse/horse_race.h"
#include "ui/layout.h"

namespace niu {
namespace {

constexpr PerHorse<const char*> kFramePatterns = {"pm_yellow_%d.png", "pm_red_%d.png", "pm_gray_%d.png",
                                                  "pm_blue_%d.png",   "pm_tu_%d.png",  "pm_back_%d.png"};
constexpr int kStandingFrame = 0;
// The runners are drawn at this scale, so their frames keep no more pixels than that.
constexpr float kRunnerScale = 0.6f;

}  // namespace

HorseSpiritsPlayer::HorseSpiritsPlayer(int colour, Vec2 start) : startPoint(start) {
    const char* pattern = kFramePatterns[colour - 1];
    standing_ = add(sprite(Picture(formatted(pattern, kStandingFrame), kRunnerScale)));
    animation = add(make<FunFrameAnimation>());
    for (const Picture& frame : frames(pattern, 1, FunFrameAnimation::kSteps, kRunnerScale))
        animation->addFrame(sprite(frame));
    // Out of step with each other, as real horses are.
    for (int i = 0; i < colour * 2; ++i) animation->goToAndStopNextFrame();
    setScale(kRunnerScale);
    resetAllPosition();
}

void HorseSpiritsPlayer::changeAnimation(float seconds) {
    standing_->setVisible(false);
    animation->setVisible(true);
    animation->changeFrameRate(seconds);
}

void HorseSpiritsPlayer::resetAllPosition() {
    stopAllActions();
    stopAnimation();
    setPosition(startPoint);
    standing_->setVisible(true);
    animation->setVisible(false);
}

}  // namespace niu
