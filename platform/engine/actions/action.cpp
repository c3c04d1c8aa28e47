/*
 * Builds actions out of closures at two levels. An Action holds only its settings; its `start`
 * makes a Step that carries the state of one run, so one action can run on several nodes at a
 * time. Timed changes go through tween and immediate ones through instant, while chain and
 * together drive the steps of other actions. A step returns the seconds it did not need, or
 * kUnfinished, and that remainder is what keeps consecutive steps in time. Some steps keep a
 * reference to their Run, which must therefore outlive them.
 */
#include "engine/actions/action.h"

#include <climits>

#include "engine/scene/sprite.h"

namespace engine::act {
namespace {

using Run = Action::Run;
using Step = Action::Step;

// Frame times are floats: without slack, three thirtieths fall just short of a tenth.
constexpr float kSlack = 1e-5f;

// At progress 1 std::lerp gives exactly `to`, so a finished move or scale leaves no rounding error
// behind.
Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// The change happens at the first call of the step, not in `start`, and uses up no time: the whole
// frame is passed on.
Action instant(std::function<void(Node&)> change) {
    return {[change](const Run& run) -> Step {
        return [change, &run](float seconds) {
            change(*run.target);
            return seconds;
        };
    }};
}

/// Runs `steps` in turn, `rounds` times over.
Action chain(std::vector<Action> steps, int rounds) {
    // The list is shared and constant, so copying the action or starting a run does not copy the
    // steps.
    return {[all = std::make_shared<const std::vector<Action>>(std::move(steps)),
             rounds](const Run& run) -> Step {
        return [all, rounds = rounds, &run, current = Step(), next = size_t{0}](float seconds) mutable {
            float atLastRound = -1;
            // A step may stop the run it belongs to, so the target is looked at again before each
            // further step.
            while (run.target) {
                if (!current) {
                    if (next == all->size()) {
                        next = 0;
                        // INT_MAX is never counted down, which is what makes a chain endless.
                        if (rounds != INT_MAX) --rounds;
                        // A round that takes no time is run once a frame.
                        if (rounds > 0 && std::exchange(atLastRound, seconds) == seconds) break;
                    }
                    // Zero or negative rounds and an empty list end here, with the frame's time
                    // untouched.
                    if (rounds <= 0 || all->empty()) return seconds;
                    current = (*all)[next++].start(run);
                }
                // What one step leaves over goes to the next within the same frame: 0.25 s given
                // to a fresh 0.2 s step leaves 0.05 s for its successor.
                seconds = current(seconds);
                if (seconds < 0) break;
                current = nullptr;
            }
            return Action::kUnfinished;
        };
    }};
}

}  // namespace

Action tween(float duration, std::function<std::function<void(float)>(Node&)> begin) {
    return {[duration, begin = std::move(begin)](const Run& run) -> Step {
        return [duration, showProgress = begin(*run.target), elapsed = 0.0f](float seconds) mutable {
            elapsed += seconds;
            // A duration of 0 is finished at the first call, so the division below never sees it.
            const bool finished = elapsed + kSlack >= duration;
            showProgress(finished ? 1 : elapsed / duration);
            // The slack can end a tween slightly early, and the negative remainder would then read
            // as kUnfinished; hence the lower bound of 0. `seconds` must not be negative, or the
            // bounds would be reversed.
            return finished ? std::clamp(elapsed - duration, 0.0f, seconds) : Action::kUnfinished;
        };
    }};
}

Action moveTo(float duration, Vec2 target) {
    return tween(duration, [target](Node& node) {
        return [&node, from = node.position(), target](float progress) {
            node.setPosition(between(from, target, progress));
        };
    });
}

Action moveBy(float duration, Vec2 offset) {
    return tween(duration, [offset](Node& node) {
        // Two of these, by 10 and by 20 from x = 0, at half way: the first sets 5; the second
        // finds the node at 5, takes that as its start and sets 15. At the end the first sees a
        // drift of 10 and sets 20, the second a drift of 5 and sets 30.
        return [&node, offset, from = node.position(), last = node.position()](float progress) mutable {
            from += node.position() - last;  // Whatever else moved the node meanwhile.
            last = from + offset * progress;
            node.setPosition(last);
        };
    });
}

Action curveTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 target) {
    return tween(duration, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            // The four weights add up to 1; half way they are 1/8, 3/8, 3/8 and 1/8, and at t = 1
            // only `target` is left.
            const float u = 1 - t;
            node.setPosition(from * (u * u * u) + firstControl * (3 * u * u * t) +
                             secondControl * (3 * u * t * t) + target * (t * t * t));
        };
    });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [target = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, from = Vec2{node.scaleX(), node.scaleY()}, target](float progress) {
            const Vec2 scale = between(from, target, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action rotateTo(float duration, float degrees) {
    return tween(duration, [degrees](Node& node) {
        // Whole turns made earlier are dropped, so a second rotateTo 3600 spins again instead of
        // standing still.
        float from = std::fmod(node.rotation(), 360.0f);
        // Moves the start by whole turns until it is at most 180 degrees from the target: from 350
        // to 10 the remainder of -340 is 20, so the node goes from -10 to 10.
        if (std::abs(degrees) <= 360) from = degrees - std::remainder(degrees - from, 360.0f);
        return
            [&node, from, degrees](float progress) { node.setRotation(std::lerp(from, degrees, progress)); };
    });
}

Action rotateBy(float duration, float degrees) {
    return tween(duration, [degrees](Node& node) {
        // Unlike moveBy, this works from the start value alone and overwrites what else changes
        // the rotation meanwhile.
        return [&node, from = node.rotation(), degrees](float progress) {
            node.setRotation(from + degrees * progress);
        };
    });
}

Action turn(float duration, float fromDegrees, float toDegrees) {
    return tween(duration, [=](Node& node) {
        return [=, &node](float progress) { node.setTurn(std::lerp(fromDegrees, toDegrees, progress)); };
    });
}

Action fadeTo(float duration, int opacity) {
    return tween(duration, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float progress) {
            node.setOpacity(from + static_cast<int>(std::lround((opacity - from) * progress)));
        };
    });
}

Action fadeIn(float duration) {
    return fadeTo(duration, Node::kOpaque);
}

Action fadeOut(float duration) {
    return fadeTo(duration, 0);
}

Action animate(std::vector<Picture> pictures, float secondsEach, bool restore) {
    // Has to be worked out before `pictures` is moved from below.
    const float duration = secondsEach * pictures.size();
    return tween(duration, [all = std::make_shared<const std::vector<Picture>>(std::move(pictures)),
                            restore](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        return [all, restore, sprite, earlier = sprite ? sprite->picture() : Picture()](float progress) {
            // On a node that is no sprite the action merely takes its time. The check for an empty
            // list also keeps size() - 1 from wrapping around.
            if (!sprite || all->empty()) return;
            // Of 4 pictures, progress 0.5 shows index 2; progress 1 would give 4 and is held at 3.
            const size_t index = std::min(static_cast<size_t>(progress * all->size()), all->size() - 1);
            sprite->setPicture(restore && progress == 1 ? earlier : (*all)[index]);
        };
    });
}

Action delay(float duration) {
    return tween(duration, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return chain(std::move(steps), 1);
}

Action together(std::vector<Action> parts) {
    return {[parts = std::move(parts)](const Run& run) -> Step {
        std::vector<Step> steps;
        // The parts start together, so they read their start values before any of them has taken a
        // step.
        for (const Action& part : parts) steps.push_back(part.start(run));
        return [steps, &run](float seconds) mutable {
            float leftOver = seconds;
            for (Step& step : steps) {
                if (!step || !run.target) continue;
                const float left = step(seconds);
                if (left >= 0) step = nullptr;
                // kUnfinished is below any remainder, so one running part keeps the whole
                // unfinished. Parts of 0.1 s and 0.3 s in frames of 0.2 s end in the second frame
                // with 0.1 s left, that of the longer part.
                leftOver = std::min(leftOver, left);
            }
            return leftOver;
        };
    }};
}

Action repeat(Action action, int times) {
    return chain({std::move(action)}, times);
}

Action forever(Action action) {
    return chain({std::move(action)}, INT_MAX);
}

}  // namespace engine::act
