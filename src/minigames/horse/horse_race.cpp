#include "minigames/horse/horse_race.h"

#include <algorithm>
#include <cstdlib>

namespace niu {
namespace {

// The winners are favoured from the first of these steps on; the line goes up in the second; in the third
// the track stands still and the horses run out, for one more step on a wide screen.
constexpr int kBoostTick = 4;
constexpr int kLineTick = 5;
constexpr int kFinishTick = 6;

constexpr int kLeaderFloor = 288;
constexpr int kFastSpeed = 600;
constexpr float kSprintFrameSeconds = 0.017f;
/// The least lead at the finish that the eye takes for one.
constexpr int kClearLead = 30;

/// The first draw, 0 to 49, of a generator with that seed. The process-wide one is left alone.
int drawWith(std::time_t seed) {
    unsigned short state[] = {0x330E, static_cast<unsigned short>(seed),
                              static_cast<unsigned short>(seed >> 16)};
    return static_cast<int>(nrand48(state) % 50);
}

}  // namespace

HorseRace::HorseRace(int firstHorse, int secondHorse, Size screen)
    : firstHorse_(firstHorse),
      secondHorse_(secondHorse),
      screenWidth_(screen.width),
      narrow_(isNarrow(screen)) {
    shownX_.fill(kStartX);
}

RaceStep HorseRace::step(std::time_t now) {
    RaceStep step;
    step.before = ranking(kLeaderFloor);
    for (int id = 1; id <= kHorses; ++id) {
        const int draw = drawWith(now + id);
        const int pace = nextSpeed(id, draw, now);
        setSpeedByHorseID(id, pace);
        setXByHorseID(id, pace);
        if (pace < kFastSpeed) continue;
        const bool sprints = raceTick >= kBoostTick && isWinner(id);
        step.gallop[id - 1] = sprints ? kSprintFrameSeconds : 35.0f / (pace * 10 / 6 + 6 * (draw + 1));
    }
    step.after = ranking(0);

    step.scroll = raceTick * kScrollStep;
    step.scrolls = raceTick < kFinishTick;
    step.seconds = step.scrolls ? 1 : 0.5f;
    if (raceTick == kLineTick)
        step.finishLine = finishLine_ =
            static_cast<int>(step.scroll + 0.8 * screenWidth_ + (narrow_ ? 475 : 570));
    step.raceFinished = raceTick >= (narrow_ ? kFinishTick : kFinishTick + 1);
    // The boosts alone can leave a winner a few points short in the shorter race.
    if (step.raceFinished)
        std::stable_partition(step.after.begin(), step.after.end(), [this](int id) { return isWinner(id); });

    for (int i = 0; i < kHorses; ++i) {
        step.moves[i] = moveOf(i + 1, step.after);
        step.streaks[i] = raceTick > 1 && step.before[i] > step.after[i];
    }
    if (step.raceFinished) carryWinnersHome(step);
    for (int i = 0; i < kHorses; ++i) shownX_[i] += step.moves[i];
    ++raceTick;
    return step;
}

int HorseRace::nextSpeed(int id, int draw, std::time_t now) const {
    if (raceTick == 0) return static_cast<int>((3 * (draw + 1) + 1000) * 0.6);
    int pace = getSpeedByHorseID(id);
    if (raceTick > kBoostTick) return isWinner(id) ? pace + 100 : std::min(pace + 10, 630);

    const int change = drawWith(now + 2 * id) + 1;
    pace -= pace >= kFastSpeed ? 50 : change;
    if (pace < 558) pace += change;
    if (raceTick == kBoostTick && isWinner(id) && pace < 570) pace += 50;
    return pace;
}

Ranking HorseRace::ranking(int leaderFloor) const {
    Ranking order{};
    for (int rank = 0; rank < kHorses; ++rank) {
        int best = rank == 0 ? leaderFloor : 0;
        for (int id = 1; id <= kHorses; ++id) {
            if (getXByHorseID(id) <= best || std::count(order.begin(), order.end(), id) > 0) continue;
            best = getXByHorseID(id);
            order[rank] = id;
        }
    }
    return order;
}

int HorseRace::moveOf(int id, const Ranking& order) const {
    if (raceTick < kLineTick) return getSpeedByHorseID(id);
    if (raceTick == kLineTick) return kScrollStep;
    const bool leads = id == order[0] || id == order[1];
    if (raceTick == kFinishTick) return !leads ? 280 : narrow_ ? 450 : 360;
    return leads ? 420 : 300;
}

// The fixed last moves may not make up a slow start, nor reach the line of a very wide screen. The picture
// must agree with the ranks, so the two lengthen their last stride as far as it takes.
void HorseRace::carryWinnersHome(RaceStep& step) const {
    const auto endOf = [&](int id) { return shownX_[id - 1] + step.moves[id - 1]; };
    int mark = finishLine_;
    for (int rank = 2; rank < kHorses; ++rank) mark = std::max(mark, endOf(step.after[rank]) + kClearLead);
    for (const int id : {step.after[1], step.after[0]}) {
        step.moves[id - 1] += std::max(0, mark - endOf(id));
        mark = endOf(id) + kClearLead;
    }
}

}  // namespace niu
