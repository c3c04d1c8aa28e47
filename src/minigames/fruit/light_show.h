#pragma once

#include <bitset>

#include "engine/core/timers.h"
#include "minigames/fruit_table_bean.h"

namespace niu {

/// Plays a round's result out on the ring of lamps: the chase, the set pieces, the reveals of further cells
/// and the closing blink. It knows no node. Where the light stops depends on step counts alone; the intervals
/// only set the pace.
class LightShow : public engine::Timers {
public:
    using Lamps = std::bitset<FruitTableBean::kCells>;

    enum Award {
        kPlain = 1,
        kLuckyRight = 2,
        kLuckyLeft = 3,
        kBigThree = 4,
        kSmallThree = 5,
        kScatter = 7,
        kTrain = 10,
    };

    /// Where the show is seen.
    class Stage {
    public:
        virtual void showLamp(int cell, bool lit) = 0;
        virtual void showJackpotLamp(bool lit) = 0;
        /// The light has reached one of the round's cells.
        virtual void settle(int cell) = 0;
        /// All of them are reached, and the blink begins.
        virtual void showResult() = 0;
        /// Once for each phase of the blink.
        virtual void blinkResult() = 0;

    protected:
        ~Stage() = default;
    };

    explicit LightShow(Stage& stage) : stage_(stage) { litCells.fill(FruitTableBean::kNoCell); }

    /// Starts over with the table's result. A kind and a count of cells that do not go together move no lamp.
    void play(const FruitTableBean& table);
    /// Leaves the lamps as they are.
    void stop();
    /// Stops and leaves the round's cells lit.
    void splashOver();

    bool isPlaying() const { return playing_; }
    const FruitTableBean::LitCells& cells() const { return litCells; }

private:
    /// The counters of one show.
    struct Progress {
        int headCell = 0;  // The next cell to light.
        int tailCell = 0;  // The next one to go dark.
        int stepCount = 0;
        int fastSteps = 0;
        int flashCount = 0;
        int trainTick = 0;
        int trainLastTick = 0;
        int trainRevealStep = 0;
        int resultBlinkCount = 0;
        bool jackpotLit = true;
    };
    /// One light's run to one of the round's cells.
    struct Reveal {
        int segmentStart = 0;  // Moves along with the light.
        int direction = 1;
        int segmentSteps = 0;
        int revealTick = 0;
    };
    enum Timing { kAtOnce, kAfterChase };
    using Sound = void (LightShow::*)();

    bool isLit(int index) const { return litCells[index] != FruitTableBean::kNoCell; }
    int setPieceCells() const;
    void buildHeadAndStep(int startCell);

    // Lamps
    void setLamp(int cell, bool lit);
    void setLamps(Lamps lamps);
    void toggleLamp(int cell);
    Lamps litLamps() const;
    void normalRun();
    void moveOneStep(int direction, int& cell);
    void splash();
    void jpFlash();
    void runSoundTimer();

    // The chase
    void normalStart();
    void firstStepTimer();
    void secondStepTimer();
    void runStepTimer();
    void stopEndTimer();
    void land();

    // Awards
    void luckyCells();
    void startSetPiece(Timing timing);
    void dasanyuan(Timing timing) { sanyuan(timing, &LightShow::aduioDaSanYuan); }
    void xiaosanyuan(Timing timing) { sanyuan(timing, &LightShow::aduioXiaoSanYuan); }
    void sanyuan(Timing timing, Sound closingSound);
    void xiannvshanhua(Timing timing);
    void kaihuoche(Timing timing);
    void closeSetPiece(Sound sound, float lastReveal);
    void aduioDaSanYuan();
    void aduioXiaoSanYuan();
    void aduioXiannvshanhua();
    void scheduleReveals(int firstIndex, std::span<const float> delays);
    void scheduleReveal(int index, float delay);
    void reveal(int index);
    void audioKaihuocheTimer();
    void coupleCars(int tick);
    void audioKHC();

    // The result
    void settle(int index);
    void showResultDelay();
    void splashResult();

    Stage& stage_;
    Lamps lamps_;
    FruitTableBean::LitCells litCells;
    int award_ = 0;
    int lightCount_ = 0;
    bool playing_ = false;
    Progress at_;
    std::array<Reveal, FruitTableBean::kMostLitCells> reveals_;
};

}  // namespace niu
