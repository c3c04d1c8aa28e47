#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/picture.h"

namespace engine {

class Node;

/// A description of a change over time, which any number of nodes may run:
///
///     node->run(act::sequence({act::moveTo(0.2f, target), act::delay(1), act::removeSelf()}));
///
/// Each step reads its start values when it starts and ends exactly on target.
struct Action {
    /// One node's run of an action. The target turns null when the run is stopped.
    struct Run {
        Node* target;
    };

    static constexpr float kUnfinished = -1;

    /// Moves on by some seconds; gives those that were left over at the end, or `kUnfinished`.
    using Step = std::function<float(float seconds)>;

    std::function<Step(const Run&)> start;
};

namespace act {

/// The general form: `begin` reads the start values and gives the function that shows progress 0 to 1.
Action tween(float duration, std::function<std::function<void(float progress)>(Node&)> begin);

Action moveTo(float duration, Vec2 target);
/// Several of these on one node add up.
Action moveBy(float duration, Vec2 offset);
/// A cubic curve from where the node is.
Action curveTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 target);
Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
/// Degrees, clockwise. A target within one turn is reached the short way; 3600 makes ten turns.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);
/// Turns the node about its upright axis, like a card being flipped: 0 faces the player, 90 is edge on.
Action turn(float duration, float fromDegrees, float toDegrees);
Action fadeTo(float duration, int opacity);
Action fadeIn(float duration);
Action fadeOut(float duration);
/// Shows the pictures on a sprite one after the other; with `restore`, the earlier one comes back at the end.
Action animate(std::vector<Picture> pictures, float secondsEach, bool restore = false);

Action delay(float duration);
Action call(std::function<void()> callback);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace act
}  // namespace engine
