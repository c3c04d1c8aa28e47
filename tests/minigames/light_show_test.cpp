/*
 * Plays LightShow on simulated time and records which lamps are lit and which cells settle.
 * FruitLights is both the fixture and the show's stage: start() turns a practice-server round into
 * the table that the show plays, run() advances the timers until showResult() is called, and
 * expectShow() compares the record with the round. Lamps are carried over from one show to the
 * next, so the checks also cover how a new show clears up after the last. Two plain tests at the
 * end check payouts and the writing of amounts.
 */
#include "minigames/fruit/light_show.h"

#include <gmock/gmock.h>

#include "minigames/fruit/coin_unit.h"
#include "minigames/fruit/ring.h"
#include "practice/fruit/fruit_round.h"

namespace niu {
namespace {

using practice::FruitRound;
using Cells = std::vector<int>;

constexpr int kCells = FruitTableBean::kCells;
constexpr float kFrame = 1.0f / 30;

LightShow::Lamps lampsOn(const Cells& cells) {
    LightShow::Lamps lamps;
    for (const int cell : cells) lamps.set(cell);
    return lamps;
}

struct FruitLights : testing::Test, LightShow::Stage {
    void showLamp(int cell, bool lit) override { lamps.set(cell, lit); }
    void showJackpotLamp(bool) override {}
    void settle(int cell) override {
        settled.push_back(cell);
        lampsAtLastSettling = lamps;
    }
    void showResult() override { ++results; }
    void blinkResult() override {}

    void start(int startCell, const FruitRound& round) {
        FruitTableBean table;
        table.startCell = startCell;
        table.awardType = round.award;
        table.lightCount = round.cells.size();
        // lightCells takes a luck cell and six more, so a round must not be longer than seven
        // cells.
        std::copy(round.cells.begin(), round.cells.end(), table.lightCells.begin());
        settled.clear();
        results = 0;
        show.play(table);
    }

    /// The seconds until the result, or the limit.
    float run(float limit = 60, float frame = kFrame) {
        float seconds = 0;
        for (; results == 0 && seconds < limit; seconds += frame) engine::Timers::advanceAll(frame);
        return seconds;
    }

    /// From every start cell, the lights come to rest on the round's cells within the server's time.
    void expectShow(const FruitRound& round) {
        constexpr float kBlinkAndWindow = 8;
        ASSERT_TRUE(round.isValid());
        // The luck cell that opens a set piece is not settled, and a train puts it out.
        const bool opensWithLuck =
            round.award > FruitRound::kLuckyLeft &&
            FruitRound{round.award, Cells(round.cells.begin() + 1, round.cells.end())}.isValid();
        // A set piece is still valid without its first cell only if that one was a luck cell: a
        // big three of 7, 0, 7, 14 settles on 0, 7 and 14. Adding the bool skips one cell or none.
        const Cells paid(round.cells.begin() + opensWithLuck, round.cells.end());
        for (int startCell = 0; startCell < kCells; ++startCell) {
            SCOPED_TRACE(
                fmt::format("kind {} from {} to {}", round.award, startCell, fmt::join(round.cells, ",")));
            start(startCell, round);
            ASSERT_LE(run() + kBlinkAndWindow, round.showSeconds());
            ASSERT_EQ(settled, paid);
            ASSERT_EQ(lampsAtLastSettling, lampsOn(round.award == FruitRound::kTrain ? paid : round.cells));
        }
    }

    /// `count` cells from `first` on, `stride` apart, after a luck cell if there is one.
    static Cells spread(int first, int count, int stride, Cells cells = {}) {
        // On the ring of 20 cells a stride of 19 goes back by one: from 0 it gives 0, 19, 18.
        for (int i = 0; i < count; ++i) cells.push_back((first + i * stride) % kCells);
        return cells;
    }

    LightShow::Lamps lamps;
    LightShow::Lamps lampsAtLastSettling;
    Cells settled;
    int results = 0;
    // Declared last, so that it is destroyed before the lamps and lists it reports to.
    LightShow show{*this};
};

TEST_F(FruitLights, TheChaseEndsOnEveryTargetFromEveryStart) {
    for (int target = 0; target < kCells; ++target) expectShow({FruitRound::kPlain, {target}});
}

TEST_F(FruitLights, LuckyCellsAreRevealedInOrder) {
    for (int target = 0; target < kCells; ++target) {
        // The counts run from 1 to 6, and the cells may meet the luck cell again: target 7 gives
        // 7, 7, 8, and both sevens must settle.
        expectShow({FruitRound::kLuckyRight, spread(target, 1 + target % 6, 1, {7})});
        expectShow({FruitRound::kLuckyLeft, spread(target, 6 - target % 6, 19, {18})});
    }
}

TEST_F(FruitLights, SetPiecesEndOnTheirCellsWithAndWithoutAChase) {
    for (int target = 0; target < kCells; ++target) {
        for (const Cells& luck : {Cells{}, Cells{7}}) {
            expectShow({FruitRound::kBigThree, spread(target, 3, 7, luck)});
            expectShow({FruitRound::kSmallThree, spread(target, 3, 19, luck)});
            expectShow({FruitRound::kScatter, spread(target, 6, 3, luck)});
            expectShow({FruitRound::kTrain, spread(target, 4, 1, luck)});
        }
    }
}

TEST_F(FruitLights, AnInterruptedShowLeavesNothingBehind) {
    for (const FruitRound& round :
         {FruitRound{FruitRound::kTrain, {4, 5, 6, 7}}, {FruitRound::kBigThree, {13, 16, 3}}}) {
        for (float cut = 0.5f; cut < 14; cut += 0.5f) {
            start(11, round);
            run(cut);
            start(2, round);
            run();
            ASSERT_EQ(settled, round.cells);
            ASSERT_EQ(lampsAtLastSettling, lampsOn(round.cells));
        }
    }
    start(0, {FruitRound::kPlain, {9}});
    run(3);
    // splashOver() leaves the lamp on the target, and no result comes in the 20 seconds after it.
    show.splashOver();
    run(20);
    EXPECT_EQ(results, 0);
    EXPECT_EQ(lamps, lampsOn({9}));
}

TEST_F(FruitLights, PaceNeverMovesTheEndAndOddResultsMoveNothing) {
    constexpr int kNone = FruitTableBean::kNoCell;
    // Start cell 200 lies off the ring, and a frame lasts 15 times as long as usual; the chase
    // still has to stop on 12.
    start(200, {FruitRound::kPlain, {12}});
    run(200, 0.5f);
    EXPECT_EQ(lampsAtLastSettling, lampsOn({12}));

    // A gap between the cells is passed over and does not end the list.
    start(0, {FruitRound::kLuckyLeft, {18, kNone, 4}});
    run();
    EXPECT_EQ(settled, (Cells{18, 4}));

    for (const FruitRound& odd :
         {FruitRound{6, {1}}, {FruitRound::kPlain, {kNone}}, {FruitRound::kTrain, {1, 2}}}) {
        const LightShow::Lamps before = lamps;
        start(0, odd);
        run();
        EXPECT_EQ(lamps, before);
        EXPECT_EQ(results, 0);
    }
}

TEST(FruitRing, ClientAndPracticeServerPayAlike) {
    for (int cell = 0; cell < kCells; ++cell) {
        std::vector<int> shown(FruitTableBean::kAreas);
        // A cell without a paying entry leaves all areas at zero, and the server has to agree on
        // that too.
        if (const fruit::Cell* paying = fruit::payingCell(cell)) shown[paying->area] = paying->multiplier;
        EXPECT_EQ(shown, (FruitRound{FruitRound::kPlain, {cell}}.multiples())) << cell;
    }
}

TEST(FruitAmounts, FollowTheBetUnit) {
    EXPECT_EQ(fruit::coinUnitFor(100).netResultText(-25'500), "-25500");
    EXPECT_EQ(fruit::coinUnitFor(1000).netResultText(-25'500), "-25 千");
    EXPECT_EQ(fruit::coinUnitFor(500).netResultText(25'500), "+2 万");
    // Amounts are cut towards zero, not rounded: 25500 is 2 万. The lowest int64 has no positive
    // counterpart, so code that negated it first would overflow.
    EXPECT_EQ(fruit::coinUnitFor(10'000).netResultText(INT64_MIN), "-922337203685477 万");
    EXPECT_EQ(fruit::coinUnitFor(100).secondFigureText(25'500), "+25500 ");
    EXPECT_EQ(fruit::coinUnitFor(1000).secondFigureText(25'500), "+25 千");
}

}  // namespace
}  // namespace niu
