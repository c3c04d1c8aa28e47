#pragma once

#include "minigames/horse/horse_race.h"
#include "minigames/horse/horse_spirits_player.h"

namespace niu {

/// The racecourse with its lines, gates and six runners. It shows the steps that a `HorseRace` makes up.
class HorseRunScene : public Node {
public:
    static constexpr int kClosedGate = 1;
    static constexpr int kOpenGate = 4;

    HorseRunScene();

    void showGates(int frame);
    void show(const RaceStep& step);
    void stopAllHorse();
    /// The track speed, which the race sets while it scrolls; nothing reads it.
    void setSpeed(int speed) { trackSpeed = speed; }
    /// Back to the closed gates, from wherever a race has got to.
    void resetAllPosition();

private:
    void setAnimationByHorseID(int id, float seconds) { runners[id - 1]->changeAnimation(seconds); }
    void showStreak(int lane, int scroll);

    static constexpr int kStandingTrackSpeed = 700;

    int trackSpeed = kStandingTrackSpeed;
    Ref<Node> trackNode;
    Ref<Sprite> finishLine;
    PerHorse<Ref<HorseSpiritsPlayer>> runners;
    PerHorse<Ref<Sprite>> gates;
    PerHorse<Ref<Sprite>> streaks;
};

}  // namespace niu
