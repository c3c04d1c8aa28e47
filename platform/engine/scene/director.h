#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/input_router.h"
#include "engine/scene/layer.h"

namespace engine {

/// What the game is shown in: a window, or the stand-in for one.
struct View {
    std::string title;
    Size frameSize{1280, 720};
};

/// How a scene comes in.
struct Slide {
    enum From { None, Left, Right };

    From from = None;
    float duration = 0;
};

/// Runs the frames and owns the stack of scenes. A change of scene takes effect at the next frame, and the
/// last request wins.
class Director {
public:
    const std::optional<View>& view() const { return view_; }
    void setView(View view) { view_ = std::move(view); }

    /// The design height fills the view and the visible width follows its aspect, from the design width up
    /// to `widest`.
    void setDesignResolution(Size design, float widest);
    Size visibleSize() const { return visibleSize_; }

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// Never null. During a slide it is the scene that is coming in.
    Scene* runningScene();
    void replaceScene(Scene* scene, Slide slide = {});
    void pushScene(Scene* scene, Slide slide = {});
    /// With no scene below, the application ends.
    void popScene(Slide slide = {});
    bool isChangingScene() const { return request_ || leaving_; }

    /// While stopped, as in the background, frames do nothing.
    void stopAnimation();
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    void end() { ended_ = true; }
    void cancelEnd() { ended_ = false; }
    bool hasEnded() const { return ended_; }
    /// Takes every scene down, for an orderly exit.
    void shutDown();

    /// One frame: the change of scene, the main-thread queue, timers, then actions.
    void tick(float seconds);
    void draw(DrawList& list, float pixelScale = 1);

    InputRouter& input() { return input_; }

private:
    enum class Change { Replace, Push, Pop };
    struct Request {
        Change change;
        Ref<Scene> scene;
        Slide slide;
    };

    void beginChange();
    void advanceSlide(float seconds);
    void finishChange();

    std::optional<View> view_;
    Size visibleSize_{1280, 720};
    float frameInterval_ = 1.0f / 60;
    std::vector<Ref<Scene>> stack_;
    std::optional<Request> request_;
    Ref<Scene> leaving_;
    Slide slide_;
    float slideElapsed_ = 0;
    bool animating_ = true;
    bool ended_ = false;
    InputRouter input_;
};

Director& director();

/// The screen in design points. Its origin is always (0, 0).
inline Size visibleSize() {
    return director().visibleSize();
}

inline Scene* runningScene() {
    return director().runningScene();
}

}  // namespace engine
