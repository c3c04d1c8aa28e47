/*
 * Runs whole horse races without a scene and checks who wins, where the finish line lies and how
 * the clock seeds the pace. Finish drives a race to its end in its constructor, feeding the
 * seconds that each step takes into the time of the next one, and adds up the moves and scrolls.
 * The tests then compare these sums with the ranking that the race itself reports.
 */
#include "minigames/horse/horse_race.h"

#include <gmock/gmock.h>

#include "minigames/horse_table_bean.h"

namespace niu {
namespace {

using testing::UnorderedElementsAre;

/// A whole race, as the track would show it.
struct Finish {
    std::vector<RaceStep> steps;
    PerHorse<int> x;
    int line = 0;
    int scroll = 0;

    Finish(const HorsePair& pair, float screenWidth, std::time_t start) {
        HorseRace race(pair.first, pair.second, {screenWidth, 720});
        x.fill(HorseRace::kStartX);
        // back() needs a step, so steps.empty() lets the first pass in. The cap of 20 steps ends a
        // race that never reports its finish.
        for (float seconds = 0; steps.empty() || (!steps.back().raceFinished && steps.size() < 20);) {
            const RaceStep& step = steps.emplace_back(race.step(start + static_cast<int>(seconds)));
            for (int i = 0; i < kHorses; ++i) x[i] += step.moves[i];
            line = step.finishLine.value_or(line);
            scroll += step.scrolls ? HorseRace::kScrollStep : 0;
            seconds += step.seconds;
        }
    }

    // Rankings hold horse ids from 1, while x counts from 0.
    int xOfRank(int rank) const { return x[steps.back().after[rank] - 1]; }
};

TEST(HorseRace, TheServersPairWinsInTheRanksAndToTheEye) {
    for (const float width : {960, 1280, 1600}) {
        for (const HorsePair& pair : kHorsePairs) {
            for (std::time_t start = 1'700'000'000; start < 1'700'000'300; ++start) {
                const Finish finish(pair, width, start);
                const Ranking& order = finish.steps.back().after;
                SCOPED_TRACE(testing::Message() << width << " wide, at " << start);
                ASSERT_THAT((std::array{order[0], order[1]}), UnorderedElementsAre(pair.first, pair.second));
                ASSERT_GT(finish.xOfRank(0), finish.xOfRank(1));
                for (int rank = 2; rank < kHorses; ++rank) ASSERT_GT(finish.xOfRank(1), finish.xOfRank(rank));
                ASSERT_GE(finish.xOfRank(1), finish.line);
                // Less the scroll, the winner must still stand left of the screen's right edge.
                ASSERT_LT(finish.xOfRank(0) - finish.scroll, width);
            }
        }
    }
}

TEST(HorseRace, AWideScreenAddsAStepAndMovesTheLine) {
    const Finish narrow(kHorsePairs[0], 1080, 0), wide(kHorsePairs[0], 1085, 0);
    EXPECT_EQ(narrow.steps.size(), 7u);
    EXPECT_EQ(narrow.steps[5].finishLine, 2850 + 864 + 475);
    EXPECT_EQ(wide.steps.size(), 8u);
    EXPECT_EQ(wide.steps[5].finishLine, 2850 + 868 + 570);
    EXPECT_EQ(wide.scroll, 6 * 570);
}

TEST(HorseRace, TheBreakFollowsTheClockAndNobodyLeadsBeforeIt) {
    constexpr std::time_t kStart = 1'700'000'123;
    const Finish finish(kHorsePairs[0], 1280, kStart);
    EXPECT_EQ(finish.steps[0].before, Ranking{});
    for (int id = 1; id <= kHorses; ++id) {
        srand48(kStart + id);
        // The draw is 1 to 50, so a first move is at least 1003 * 0.6, cut to 601, and every horse
        // counts as fast in the first step.
        EXPECT_EQ(finish.steps[0].moves[id - 1], static_cast<int>((3 * (lrand48() % 50 + 1) + 1000) * 0.6));
        // Only a fast horse changes its pace.
        for (int tick = 0; tick <= 4; ++tick)
            EXPECT_EQ(finish.steps[tick].gallop[id - 1].has_value(), finish.steps[tick].moves[id - 1] >= 600);
    }
}

}  // namespace
}  // namespace niu
