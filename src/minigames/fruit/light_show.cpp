/*
 * Drives the ring of lamps through a round as a chain of timers, telling the Stage which lamps to
 * show and when a cell pays. play picks one of two openings: a chase that lands on the first cell,
 * or a flash of the whole ring followed by a set piece. Further cells are then revealed by single
 * running lights or by a train, and the paths meet in showResultDelay, which starts the closing
 * blink. The steps share the counters in at_, which stop resets, so a new show has to begin
 * through play.
 */
#include "minigames/fruit/light_show.h"

#include "app/prelude.h"
#include "services/audio_manage.h"

namespace niu {
namespace {

using audioManage::playEffect;

constexpr int kCells = FruitTableBean::kCells;
constexpr int kClockwise = 1;
constexpr int kAnticlockwise = -1;

// The chase. Each list holds the pause after each of its steps.
constexpr float kChaseDelay = 1;
// With the first cell and the one firstStepTimer adds, these make a row of four lights.
constexpr int kGrowingSteps = 2;
constexpr float kAcceleration[] = {0.23f, 0.16f, 0.09f, 0.02f};
constexpr float kFastPause = 0.015f;
constexpr int kSlowSteps = 2;
constexpr float kSlowPause = 0.09f;
constexpr float kDeceleration[] = {0.27f, 0.29f, 0.18f, 0.33f};
/// With the 13 cells that the other steps cover, four whole laps.
constexpr int kFastStepsBeyondTarget = 67;

// When the reveals start: after a chase, and after a flash of the whole ring.
constexpr float kRevealsAfterChase[] = {0.6f, 3.0f, 5.4f, 8.0f, 10.4f, 12.4f};
constexpr float kRevealsAfterFlash[] = {4.6f, 7.0f, 9.4f, 12.0f, 14.4f, 16.4f};
/// When the result follows one to six lucky cells.
constexpr float kResultAfterLuck[] = {3.6f, 6.0f, 9.5f, 11.6f, 13.6f, 16.6f};
// A reveal needs at most 1.1 seconds of lead-in and 21 moves of 0.02 seconds, about 1.5 in all, so
// the last light has normally landed before this sound.
constexpr float kClosingSoundAfterReveal = 2.4f;
constexpr float kResultAfterClosingSound = 0.8f;
constexpr int kLeadInTicks = 11;
constexpr int kFlashPhases = 9;

constexpr int kCars = 4;
constexpr int kDepartureTick = 34;

int wrapped(int cell) {
    // The remainder of a negative number is negative in C++, hence the added lap: -1 becomes 19 on
    // a ring of 20.
    return (cell % kCells + kCells) % kCells;
}

void advance(int& cell) {
    cell = wrapped(cell + 1);
}

/// The moves that light `from` first and `to` last; a whole lap when they are the same.
int movesBetween(int from, int to, int direction) {
    // From 18 clockwise to 2 on 20 cells, wrapped(-17) is 3 and the result 5, for 18, 19, 0, 1 and
    // 2. Equal ends give wrapped(-1) + 2 = 21, the first cell and a lap back to it.
    return wrapped((to - from) * direction - 1) + 2;
}

TimerKey revealTimer(int index) {
    return fmt::format("reveal{}", index);
}

}  // namespace

void LightShow::play(const FruitTableBean& table) {
    // Clears the old show's timers and counters before the new result is copied in; the show reads
    // only these copies from then on.
    stop();
    playing_ = true;
    litCells = table.lightCells;
    award_ = table.awardType;
    lightCount_ = table.lightCount;
    schedule(&LightShow::jpFlash, 0.1f, {.delay = 1.8f});
    if (!isLit(0)) return;
    buildHeadAndStep(table.startCell);

    // A set piece with one cell to spare opens with a chase to that one, a luck cell.
    const int cells = setPieceCells();
    // For kBigThree, four cells open with a chase, three with the flash, and any other count
    // leaves just the jackpot lamp blinking.
    if ((award_ >= kPlain && award_ <= kLuckyLeft) || (cells > 0 && lightCount_ == cells + 1)) {
        scheduleOnce(&LightShow::normalStart, kChaseDelay);
    } else if (cells > 0 && lightCount_ == cells) {
        splash();
        startSetPiece(kAtOnce);
    }
}

void LightShow::stop() {
    unscheduleAll();
    playing_ = false;
    at_ = {};
    stage_.showJackpotLamp(true);
}

void LightShow::splashOver() {
    stop();
    // Without cells the lamps keep their state, so a second call does not darken what the first
    // one left lit.
    if (litLamps().any()) setLamps(litLamps());
    litCells.fill(FruitTableBean::kNoCell);
}

int LightShow::setPieceCells() const {
    switch (award_) {
        case kBigThree:
        case kSmallThree: return 3;
        case kScatter: return 6;
        case kTrain: return kCars;
        default: return 0;
    }
}

void LightShow::buildHeadAndStep(int startCell) {
    at_.headCell = startCell + 1 < kCells ? startCell + 1 : 0;
    // The lights move 13 cells outside the fast steps. With a head of 4 and a target of 9 this
    // gives 72, and 4 + 72 + 13 = 89 is cell 9 after four laps.
    at_.fastSteps = kFastStepsBeyondTarget + litCells[0] - at_.headCell;

    // Each run starts beside the cell before it, and from the second on they take turns in their direction.
    int previous = at_.headCell - 1;
    for (int index = 0; index < std::ssize(litCells); ++index) {
        if (!isLit(index)) continue;
        const int direction = index > 0 && index % 2 == 0 ? kAnticlockwise : kClockwise;
        const int first = wrapped(previous + direction);
        // Assigning the whole Reveal also resets its revealTick, which stop does not touch.
        reveals_[index] = {first, direction, movesBetween(first, litCells[index], direction)};
        previous = litCells[index];
    }
}

// Lamps

void LightShow::setLamp(int cell, bool lit) {
    // lamps_ mirrors what the stage shows, and toggleLamp and reveal read it back, so every lamp
    // change has to pass through here.
    lamps_[cell] = lit;
    stage_.showLamp(cell, lit);
}

void LightShow::setLamps(Lamps lamps) {
    for (int cell = 0; cell < kCells; ++cell) setLamp(cell, lamps[cell]);
}

void LightShow::toggleLamp(int cell) {
    setLamp(cell, !lamps_[cell]);
}

LightShow::Lamps LightShow::litLamps() const {
    Lamps lamps;
    for (const int cell : litCells)
        if (cell != FruitTableBean::kNoCell) lamps.set(cell);
    return lamps;
}

void LightShow::normalRun() {
    setLamp(at_.tailCell, false);
    setLamp(at_.headCell, true);
    advance(at_.tailCell);
    advance(at_.headCell);
}

void LightShow::moveOneStep(int direction, int& cell) {
    setLamp(cell, true);
    // Behind depends on the direction: an anticlockwise light on cell 0 darkens cell 1 and goes on
    // to 19.
    setLamp(wrapped(cell - direction), false);
    cell = wrapped(cell + direction);
}

void LightShow::splash() {
    if (at_.flashCount == 0) playEffect("wrslot_bdrun_0.mp3");
    // Even phases are dark, so the ninth and last, four seconds after the first, leaves the ring
    // dark for the reveals that start at 4.6.
    setLamps(at_.flashCount % 2 == 1 ? ~Lamps() : Lamps());
    if (++at_.flashCount < kFlashPhases) return schedule(&LightShow::splash, 0.5f);
    unschedule(&LightShow::splash);
}

void LightShow::jpFlash() {
    at_.jackpotLit = !at_.jackpotLit;
    stage_.showJackpotLamp(at_.jackpotLit);
}

void LightShow::runSoundTimer() {
    playEffect("wrslot_run_0.mp3");
}

// The chase

void LightShow::normalStart() {
    playEffect("wrslot_runstart_0.mp3");
    setLamps(Lamps().set(at_.headCell));
    // Head and tail start on the same cell. The tail waits there while the row grows, and moves
    // once normalRun takes over.
    at_.tailCell = at_.headCell;
    scheduleOnce(&LightShow::firstStepTimer, 0.3f);
}

void LightShow::firstStepTimer() {
    advance(at_.headCell);
    setLamp(at_.headCell, true);
    schedule(&LightShow::secondStepTimer, 0.2f);
}

void LightShow::secondStepTimer() {
    if (at_.stepCount++ < kGrowingSteps) {
        advance(at_.headCell);
        return setLamp(at_.headCell, true);
    }
    unschedule(&LightShow::secondStepTimer);
    schedule(&LightShow::runSoundTimer, 0.2f);
    // runStepTimer counts with the same stepCount, so it must start from zero.
    at_.stepCount = 0;
    runStepTimer();
}

void LightShow::runStepTimer() {
    const int step = at_.stepCount++;
    // Negative during the four accelerating steps and the fast ones, then 0 and 1 for the slow
    // ones. With 72 fast steps, step 76 is the first slow one and step 78 hands over to
    // stopEndTimer.
    const int slowStep = step - std::ssize(kAcceleration) - at_.fastSteps;
    if (slowStep == kSlowSteps) {
        at_.stepCount = 0;
        return stopEndTimer();
    }

    normalRun();
    if (slowStep < 0) {
        const float accelInterval = step < std::ssize(kAcceleration) ? kAcceleration[step] : kFastPause;
        return scheduleOnce(&LightShow::runStepTimer, accelInterval);
    }
    if (slowStep == 0) {
        unschedule(&LightShow::runSoundTimer);
        playEffect("wrslot_run_1.mp3");
    }
    // The tail catches up, until a single light is left.
    setLamp(at_.tailCell, false);
    advance(at_.tailCell);
    scheduleOnce(&LightShow::runStepTimer, kSlowPause);
}

void LightShow::stopEndTimer() {
    moveOneStep(kClockwise, at_.headCell);
    // The move comes before this test, so four pauses give five moves, and the fifth puts the
    // light on the target.
    if (at_.stepCount == std::ssize(kDeceleration)) return land();
    const float decelInterval = kDeceleration[at_.stepCount++];
    scheduleOnce(&LightShow::stopEndTimer, decelInterval);
}

void LightShow::land() {
    playEffect("wrslot_run_2.mp3");
    switch (award_) {
        case kPlain: settle(0); return showResultDelay();
        case kLuckyRight:
        case kLuckyLeft: settle(0); return luckyCells();
        // The opening cell of a set piece is not settled here; the stage gets it with the others
        // from cells() in showResult.
        case kScatter: splash(); [[fallthrough]];
        default: return startSetPiece(kAfterChase);
    }
}

// Awards

void LightShow::luckyCells() {
    const int further = lightCount_ - 1;
    // Also keeps the index into kResultAfterLuck within its six entries. Three cells in all make
    // two further ones, revealed at 0.6 and 3.0 seconds, with the result at 6.0.
    if (further < 1 || further > std::ssize(kRevealsAfterChase)) return;
    scheduleReveals(1, std::span(kRevealsAfterChase).first(further));
    scheduleOnce(&LightShow::showResultDelay, kResultAfterLuck[further - 1]);
}

void LightShow::startSetPiece(Timing timing) {
    switch (award_) {
        case kBigThree: return dasanyuan(timing);
        case kSmallThree: return xiaosanyuan(timing);
        case kScatter: return xiannvshanhua(timing);
        case kTrain: return kaihuoche(timing);
    }
}

void LightShow::sanyuan(Timing timing, Sound closingSound) {
    const auto delays = std::span(timing == kAtOnce ? kRevealsAfterFlash : kRevealsAfterChase).first(3);
    // After a chase cell 0 already has its light, so the reveals begin with cell 1.
    scheduleReveals(timing == kAtOnce ? 0 : 1, delays);
    closeSetPiece(closingSound, delays.back());
}

void LightShow::xiannvshanhua(Timing timing) {
    scheduleReveals(timing == kAtOnce ? 0 : 1, kRevealsAfterFlash);
    closeSetPiece(&LightShow::aduioXiannvshanhua, std::span(kRevealsAfterFlash).back());
}

void LightShow::closeSetPiece(Sound sound, float lastReveal) {
    // Three cells after a chase have their last reveal at 5.4, so the sound comes at 7.8 and the
    // result at 8.6 seconds.
    const float delay = lastReveal + kClosingSoundAfterReveal;
    scheduleOnce(sound, delay);
    scheduleOnce(&LightShow::showResultDelay, delay + kResultAfterClosingSound);
}

void LightShow::aduioDaSanYuan() {
    playEffect("wrslot_bd_sanyuanda.mp3");
}

void LightShow::aduioXiaoSanYuan() {
    playEffect("wrslot_bd_sanyuanxiao.mp3");
}

void LightShow::aduioXiannvshanhua() {
    playEffect("wrslot_bd_tiannvsanhua.mp3");
}

void LightShow::scheduleReveals(int firstIndex, std::span<const float> delays) {
    for (int index = firstIndex; const float delay : delays) {
        if (isLit(index)) scheduleReveal(index, delay);
        // The index moves on past an empty entry too, so later cells keep their own delays.
        ++index;
    }
}

void LightShow::scheduleReveal(int index, float delay) {
    // The key carries the index, so that the reveals of different cells have separate timers.
    scheduleOnce(revealTimer(index), delay, [this, index] { reveal(index); });
}

void LightShow::reveal(int index) {
    Reveal& run = reveals_[index];
    const bool landing = run.segmentSteps == 0;
    // Earlier cells blink while a light is on its way. It may darken them in passing, so the
    // landing lights them all again.
    for (int earlier = 0; earlier < index; ++earlier)
        if (isLit(earlier)) setLamp(litCells[earlier], landing || !lamps_[litCells[earlier]]);

    if (landing) {
        playEffect("wrslot_dd_1.mp3");
        setLamp(litCells[index], true);
        settle(index);
    } else if (run.revealTick < kLeadInTicks) {
        constexpr const char* kRunSounds[] = {"wrslot_bdrun_1.mp3", "wrslot_bdrun_3.mp3",
                                              "wrslot_bdrun_4.mp3"};
        if (run.revealTick <= 3) playEffect(index == 0 ? "wrslot_bdlight_0.mp3" : "wrslot_bdlight_1.mp3");
        if (run.revealTick == 5) playEffect(kRunSounds[std::min(index, 2)]);
        ++run.revealTick;
        scheduleReveal(index, 0.1f);
    } else {
        moveOneStep(run.direction, run.segmentStart);
        --run.segmentSteps;
        scheduleReveal(index, 0.02f);
    }
}

void LightShow::kaihuoche(Timing timing) {
    at_.trainRevealStep = timing == kAtOnce ? 0 : 1;
    if (!isLit(at_.trainRevealStep)) return;
    // The rear car stops on the train's first cell after two more laps. With a head of 5 and a
    // first cell of 9 the last tick is 34 + 40 + 4 = 78, when cells 9 to 12 are lit.
    at_.trainLastTick = kDepartureTick + 2 * kCells + litCells[at_.trainRevealStep] - at_.headCell;
    scheduleOnce(&LightShow::audioKaihuocheTimer, timing == kAtOnce ? kRevealsAfterFlash[0] : 0.01f);
}

void LightShow::audioKaihuocheTimer() {
    const int tick = at_.trainTick++;
    tick <= kDepartureTick ? coupleCars(tick) : normalRun();
    if (tick < at_.trainLastTick)
        return scheduleOnce(&LightShow::audioKaihuocheTimer, tick <= kDepartureTick ? 0.15f : 0.02f);
    unschedule(&LightShow::runSoundTimer);
    audioKHC();
}

void LightShow::coupleCars(int tick) {
    const bool afterChase = lightCount_ > kCars;
    if (tick < 4) {
        playEffect("wrslot_bdlight_1.mp3");
        if (afterChase) toggleLamp(litCells[0]);
    } else if (tick == 4) {
        playEffect("wrslot_bdrun_1.mp3");
        if (afterChase) setLamp(litCells[0], false);
        // The tail stays here while the head adds four cars in front of it, so the first normalRun
        // darkens an empty cell and the train keeps its length.
        at_.tailCell = at_.headCell;
    } else if (tick == 8 || tick == 12 || tick == 16 || tick == 20) {
        playEffect("wrslot_dd_1.mp3");
        advance(at_.headCell);
        setLamp(at_.headCell, true);
    } else if (tick == 21 || tick == 25 || tick == 29) {
        playEffect("wrslot_bd_all.mp3");
    } else if (tick == kDepartureTick) {
        schedule(&LightShow::runSoundTimer, 0.2f);
    }
}

void LightShow::audioKHC() {
    // Settles one car every half second, then closes the show. After a chase the count starts at
    // 1, which leaves out the opening cell.
    if (at_.trainRevealStep < lightCount_) {
        settle(at_.trainRevealStep++);
        return scheduleOnce(&LightShow::audioKHC, 0.5f);
    }
    playEffect("wrslot_bd_kaihuoche.mp3");
    showResultDelay();
}

// The result

void LightShow::settle(int index) {
    if (isLit(index)) stage_.settle(litCells[index]);
}

void LightShow::showResultDelay() {
    // At a low frame rate a reveal may still be under way, and would settle its cell a second time.
    unscheduleAll();
    setLamps(litLamps());
    // unscheduleAll also ended the jackpot blink, which may have stopped on dark.
    stage_.showJackpotLamp(true);
    stage_.showResult();
    // The count starts at zero, so this call is a dark phase. It must follow showResult, which
    // sets up the figures that blink along.
    splashResult();
    schedule(&LightShow::splashResult, 0.25f);
}

void LightShow::splashResult() {
    const bool firstStaysLit = award_ != kTrain && lightCount_ == 5;
    for (int index = firstStaysLit ? 1 : 0; index < std::ssize(litCells); ++index)
        if (isLit(index)) setLamp(litCells[index], at_.resultBlinkCount % 2 == 1);
    ++at_.resultBlinkCount;
    stage_.blinkResult();
}

}  // namespace niu
