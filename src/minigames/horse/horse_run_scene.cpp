/*
 * Builds the racecourse and plays race steps on it. Stretches of track, finish line, runners,
 * gates and streaks all hang on one track node, so moving that node left carries them together
 * while the backdrop stays put. `show` turns each step into timed moves, and `resetAllPosition`
 * brings everything back to the start. The constructor ends with that reset, so a new scene and a
 * used one begin alike.
 */
#include "minigames/horse/horse_run_scene.h"

#include "ui/layout.h"

namespace niu {
namespace {

constexpr PerHorse<int> kRunnerY = {540, 465, 392, 317, 244, 175};
constexpr PerHorse<int> kLaneY = {452, 380, 310, 240, 170, 95};
constexpr int kLineY = 92;
constexpr int kRunnerTag = 10;  // Plus the horse's id.
/// More than a race scrolls plus the widest screen.
constexpr float kTrackLength = 6400;

}  // namespace

HorseRunScene::HorseRunScene() {
    place(this, sprite("pm_runbj.jpg"), Anchor::BottomLeft);
    trackNode = add(make<Node>());
    const Picture stretch("pm_cd.png");
    // An empty `stretch` ends the loop at once; with a width of zero, `x` would never reach the
    // end of the track.
    for (float x = 0; stretch && x < kTrackLength; x += stretch.width())
        put(trackNode, sprite(stretch), {x, 0}, Anchor::BottomLeft);
    put(trackNode, sprite("pm_ksb.png"), {250, kLineY}, Anchor::BottomLeft);
    finishLine = put(trackNode, sprite("pm_zdx.png"), {0, kLineY}, Anchor::BottomLeft);

    // Lane by lane from the far rail, so that what is nearer covers what is further away.
    for (int i = 0; i < kHorses; ++i) {
        streaks[i] = put(trackNode, sprite("pm_js.png"), {250, kLaneY[i]}, Anchor::BottomLeft);
        // Ids run from 1 while the arrays run from 0, so lane 0 holds horse 1 under tag 11 and
        // lane 5 holds horse 6 under tag 16.
        runners[i] = trackNode->add(make<HorseSpiritsPlayer>(i + 1, Vec2{HorseRace::kStartX, kRunnerY[i]}),
                                    {.z = 1, .tag = kRunnerTag + i + 1});
        gates[i] = put(trackNode, sprite("pm_m1.png"), {290, kLaneY[i]}, Anchor::BottomLeft, {.z = 1});
    }
    resetAllPosition();
}

void HorseRunScene::showGates(int frame) {
    for (Sprite* gate : gates) gate->setPicture(formatted("pm_m%d.png", frame));
}

void HorseRunScene::show(const RaceStep& step) {
    if (step.finishLine) {
        finishLine->setPosition({*step.finishLine, kLineY});
        finishLine->setVisible(true);
    }
    for (int i = 0; i < kHorses; ++i) {
        if (step.gallop[i]) setAnimationByHorseID(i + 1, *step.gallop[i]);
        // Runner moves are relative to the track. A runner whose move equals `kScrollStep` stands
        // still on the screen while the track scrolls.
        runners[i]->run(act::moveBy(step.seconds, {step.moves[i], 0}));
        streaks[i]->setVisible(step.streaks[i]);
        if (step.streaks[i]) showStreak(i, step.scroll);
    }
    if (!step.scrolls) return;
    trackNode->run(act::moveBy(step.seconds, {-HorseRace::kScrollStep, 0}));
    setSpeed(HorseRace::kScrollStep);
}

void HorseRunScene::showStreak(int lane, int scroll) {
    Sprite* streak = streaks[lane];
    // A run still going would add its movement to the new one.
    streak->stopAllActions();
    // In track coordinates the streak's right edge starts at `scroll`, which is the left edge of
    // the screen once the track has moved that far.
    streak->setPosition({scroll - streak->width(), kLaneY[lane]});
    streak->run(act::moveBy(1, {visibleSize().width + HorseRace::kScrollStep + streak->width(), 0}));
}

void HorseRunScene::stopAllHorse() {
    for (HorseSpiritsPlayer* runner : runners) runner->stopAnimation();
}

void HorseRunScene::resetAllPosition() {
    // Stopping comes first, or a scroll still running would carry the track away from its start
    // again.
    trackNode->stopAllActions();
    trackNode->setPosition({});
    finishLine->setVisible(false);
    setSpeed(kStandingTrackSpeed);
    showGates(kClosedGate);
    for (Sprite* streak : streaks) streak->setVisible(false);
    for (HorseSpiritsPlayer* runner : runners) runner->resetAllPosition();
}

}  // namespace niu
