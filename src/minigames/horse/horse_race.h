#pragma once

#include <array>
#include <ctime>
#include <optional>

#include "app/prelude.h"

namespace niu {

inline constexpr int kHorses = 6;

/// A value for each horse, by its id less one.
template <class T>
using PerHorse = std::array<T, kHorses>;

/// Horse ids from the leader back; 0 where no horse holds the rank yet.
using Ranking = std::array<int, kHorses>;

/// Whether the screen is no wider than 3:2, which shortens the race and shrinks the board.
constexpr bool isNarrow(Size screen) {
    return screen.width / screen.height <= 1.5f;
}

/// What the track has to show during one step of a race.
struct RaceStep {
    Ranking before{};
    Ranking after{};
    float seconds = 1;
    PerHorse<int> moves{};
    PerHorse<std::optional<float>> gallop{};  ///< New seconds a frame, for the horses that change pace.
    PerHorse<bool> streaks{};                 ///< By lane.
    int scroll = 0;                           ///< How far the track had scrolled when the step began.
    bool scrolls = false;
    std::optional<int> finishLine;  ///< Its place on the track, in the step that puts it up.
    bool raceFinished = false;
};

/// Makes up a race that the server's two horses win, in either order. It knows nothing of nodes or timers.
class HorseRace {
public:
    static constexpr int kStartX = 144;
    static constexpr int kScrollStep = 570;

    HorseRace(int firstHorse, int secondHorse, Size screen);

    /// Runs the next step, whose chance depends on the second in which it runs.
    RaceStep step(std::time_t now);

private:
    bool isWinner(int id) const { return id == firstHorse_ || id == secondHorse_; }
    static bool isHorse(int id) { return id >= 1 && id <= kHorses; }
    /// An id that names no horse reads 0 and writes nothing.
    int getSpeedByHorseID(int id) const { return isHorse(id) ? speed[id - 1] : 0; }
    void setSpeedByHorseID(int id, int value) {
        if (isHorse(id)) speed[id - 1] = value;
    }
    int getXByHorseID(int id) const { return isHorse(id) ? distance[id - 1] : 0; }
    /// Adds to the horse's distance.
    void setXByHorseID(int id, int delta) {
        if (isHorse(id)) distance[id - 1] += delta;
    }
    int nextSpeed(int id, int draw, std::time_t now) const;
    Ranking ranking(int leaderFloor) const;
    int moveOf(int id, const Ranking& order) const;
    void carryWinnersHome(RaceStep& step) const;

    int firstHorse_;
    int secondHorse_;
    float screenWidth_;
    bool narrow_;
    int raceTick = 0;
    int finishLine_ = 0;
    PerHorse<int> speed{};
    PerHorse<int> distance{};  // Decides the ranks.
    PerHorse<int> shownX_;     // On the track; the last steps part it from the distance.
};

}  // namespace niu
