/*
 * Runs a round as a chain of single timers: the countdown, the gates, the race steps, the flash
 * and at last the result box. One step schedules the next, so stopping the pending one ends the
 * chain. race_ is set from startGame until clearRace, past the finish too, and tells whether the
 * board has to be brought back.
 */
#include "engine/core/wall_clock.h"
#include "minigames/horse/horse_scene.h"
#include "services/audio_manage.h"
#include "ui/alert_view.h"

namespace niu {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr int kFlashSteps = 4;

void slide(Node* board, float seconds, float y) {
    board->stopAllActions();
    board->run(act::moveTo(seconds, {0, y}));
}

}  // namespace

void HorseScene::beginXiaZhu() {
    startCountdown(horseTable().leftTime - 1);
    betScene->resetBet();
}

void HorseScene::showBetScence() {
    beginXiaZhu();
    upAllBets();
    if (race_) bringBoardBack(kSlideSeconds);
}

void HorseScene::abandonRound() {
    stopCountdown();
    if (race_) bringBoardBack(0);
}

void HorseScene::bringBoardBack(float seconds) {
    clearRace();
    slide(betScene, seconds, 0);
    audioManage::playMusic("pm_betbgmusie.mp3");
}

void HorseScene::clearRace() {
    // horseRun uses race_ without a test, so its timer must go whenever the race does.
    race_.reset();
    stopRaceTimers();
    runScene->resetAllPosition();
    for (Node* view :
         std::initializer_list<Node*>{rankBadge1, rankBadge2, betPlane, resultBox, backToBetMenu})
        view->setVisible(false);
}

void HorseScene::startGame() {
    stopCountdown();
    // This has to come before race_ is filled and the strip appears, as it would undo both.
    clearRace();
    AlertView::closeOne();
    resultBox->fill(horseTable());
    race_.emplace(horseTable().pairHorse1, horseTable().pairHorse2, visibleSize());
    slide(betScene, kSlideSeconds, height());
    audioManage::playMusic("pm_runbgmusie.mp3");
    betPlane->appear();
    goCount = 3;
    gateFrame = HorseRunScene::kClosedGate;
    flashCount = 0;
    showGoDJS();
}

void HorseScene::showGoDJS() {
    // The pictures 3, 2, 1 and 0 stand a second each, so the start sounds after four seconds and
    // the gates begin to open 0.2 later.
    if (goCount < 0) {
        audioManage::playEffect("pm_go.mp3");
        return scheduleOnce(&HorseScene::opendoor, 0.2f);
    }
    if (goCount == 0) audioManage::playEffect("pm_ready.mp3");
    goSprite->setPicture(formatted("pm_fj_djs_%d.png", goCount--));
    goSprite->setVisible(true);
    goSprite->stopAllActions();
    goSprite->setScale(0.1f);
    goSprite->run(act::scaleTo(1, 0.8f));
    scheduleOnce(&HorseScene::showGoDJS, 1);
}

void HorseScene::opendoor() {
    goSprite->setVisible(false);
    if (gateFrame == HorseRunScene::kOpenGate) return horseRun();
    runScene->showGates(++gateFrame);
    scheduleOnce(&HorseScene::opendoor, 0.001f);
}

void HorseScene::horseRun() {
    const RaceStep step = race_->step(wallClock());
    // During a step the horses are still moving to their new places, so the badges show the order
    // from before it; the last step has no successor and shows the final order.
    const Ranking& shown = step.raceFinished ? step.after : step.before;
    showRank(shown[0], shown[1]);
    runScene->show(step);
    if (!step.raceFinished) return scheduleOnce(&HorseScene::horseRun, step.seconds);

    finishOrder_ = step.after;
    historyLayer->makeOneHirstoryContent(finishOrder_[0], finishOrder_[1], horseTable().odds);
    scheduleOnce(&HorseScene::stopAllHorseAnimtion, step.seconds);
}

void HorseScene::showRank(int first, int second) {
    // 0 means that no horse holds the rank, as in the first step, when all distances are 0.
    if (first == 0) first = 1;
    if (second == 0) second = 2;
    rankBadge1->showHorse(first);
    rankBadge2->showHorse(second);
    rankBadge1->setVisible(true);
    rankBadge2->setVisible(true);
    betPlane->markLeaders(first, second);
}

void HorseScene::stopAllHorseAnimtion() {
    runScene->stopAllHorse();
    showflash();
}

void HorseScene::showflash() {
    if (flashCount == kFlashSteps) {
        resultBox->showResult(finishOrder_[0], finishOrder_[1]);
        return backToBetMenu->setVisible(true);
    }
    if (flashCount == 0) audioManage::playEffect("pm_cameraSound.mp3");
    // Counts 0 and 2 show the flash, 1 and 3 hide it, so it is off when the result opens at 4.
    flashSprite->setVisible(flashCount++ % 2 == 0);
    scheduleOnce(&HorseScene::showflash, 0.05f);
}

void HorseScene::stopRaceTimers() {
    // A new timer step must be listed here too, or it would go on after clearRace.
    for (const auto step : {&HorseScene::showGoDJS, &HorseScene::opendoor, &HorseScene::horseRun,
                            &HorseScene::stopAllHorseAnimtion, &HorseScene::showflash})
        unschedule(step);
    goSprite->setVisible(false);
    flashSprite->setVisible(false);
}

void HorseScene::unscheduleTimer() {
    stopCountdown();
    stopRaceTimers();
    runScene->stopAllHorse();
}

}  // namespace niu
