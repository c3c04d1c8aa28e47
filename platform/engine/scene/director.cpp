/*
 * Drives a frame: a requested change of scene, the slide, queued work, timers and actions, then
 * the drawing. A request only waits in `request_` until the next tick, which moves the old scene
 * to `leaving_` and the new one to the top of the stack. Both are drawn until the slide ends and
 * the old scene is switched off.
 */
#include "engine/scene/director.h"

#include "engine/core/immortal.h"
#include "engine/core/main_thread.h"
#include "engine/render/draw_list.h"

namespace engine {

Director& director() {
    return immortal<Director>();
}

void Director::setDesignResolution(Size design, float widest) {
    // A design of 1280 by 720 in a view of 2400 by 1080 gives a width of 1600, if `widest` allows
    // it. `widest` must not be below the design width, which std::clamp requires.
    const Size frame = view_ ? view_->frameSize : design;
    const float width = std::round(design.height * frame.width / frame.height);
    visibleSize_ = {std::clamp(width, design.width, widest), design.height};
}

Scene* Director::runningScene() {
    if (stack_.empty()) {
        stack_.push_back(makeRef<Scene>());
        stack_.back()->moveToStage(Node::Stage::Entering);
        stack_.back()->moveToStage(Node::Stage::Shown);
    }
    return stack_.back();
}

void Director::replaceScene(Scene* scene, Slide slide) {
    request_ = Request{Change::Replace, scene, slide};
}

void Director::pushScene(Scene* scene, Slide slide) {
    request_ = Request{Change::Push, scene, slide};
}

void Director::popScene(Slide slide) {
    request_ = Request{Change::Pop, nullptr, slide};
}

void Director::stopAnimation() {
    input_.reset();
    animating_ = false;
}

void Director::beginChange() {
    // A change during a slide completes that slide at once, so at most one scene is leaving.
    if (leaving_) finishChange();
    // Taken out before the hooks below run, so a request that they make is kept for the next
    // frame.
    Request request = *std::exchange(request_, std::nullopt);
    if (request.change == Change::Pop && stack_.size() < 2) return end();

    input_.reset();
    leaving_ = runningScene();
    // A push leaves the old scene on the stack; otherwise `leaving_` keeps it alive until the
    // slide ends.
    if (request.change != Change::Push) stack_.pop_back();
    if (request.change != Change::Pop) stack_.push_back(std::move(request.scene));
    slide_ = request.slide;
    slideElapsed_ = 0;
    leaving_->moveToStage(Node::Stage::Leaving);
    stack_.back()->moveToStage(Node::Stage::Entering);
}

void Director::advanceSlide(float seconds) {
    slideElapsed_ += seconds;
    if (slide_.from == Slide::None || slideElapsed_ >= slide_.duration) return finishChange();

    // The squared remainder slows the slide towards its end. A quarter of the way in from the
    // right at width 1280, the new scene is at 720 and the old one at -560.
    const float left = 1 - slideElapsed_ / slide_.duration;
    const float entry = slide_.from == Slide::Right ? visibleSize_.width : -visibleSize_.width;
    const float offset = std::round(entry * left * left);
    stack_.back()->setPosition({offset, 0});
    leaving_->setPosition({offset - entry, 0});
}

void Director::finishChange() {
    leaving_->setPosition({});
    leaving_->moveToStage(Node::Stage::Off);
    // A scene that was pushed over is still on the stack and keeps its actions and timers, paused,
    // for its return.
    if (std::find(stack_.begin(), stack_.end(), leaving_) == stack_.end()) leaving_->stopEverything();
    leaving_ = nullptr;
    // The old scene is gone before the new one hears that it has arrived.
    releaseFrameObjects();

    stack_.back()->setPosition({});
    stack_.back()->moveToStage(Node::Stage::Shown);
}

void Director::shutDown() {
    input_.reset();
    // During a push the leaving scene is on the stack as well and comes up twice; `moveToStage`
    // ignores the second round.
    if (leaving_) stack_.push_back(std::exchange(leaving_, nullptr));
    for (const auto& scene : std::exchange(stack_, {})) {
        scene->moveToStage(Node::Stage::Leaving);
        scene->moveToStage(Node::Stage::Off);
        scene->stopEverything();
    }
    request_.reset();
    releaseFrameObjects();
}

void Director::tick(float seconds) {
    if (!animating_) return;
    const bool starts = request_.has_value();
    if (starts) beginChange();
    // The time that this frame reports went into building the new scene, not into its slide.
    if (leaving_) advanceSlide(starts ? std::min(seconds, frameInterval_) : seconds);

    drainMainThreadQueue();
    Timers::advanceAll(seconds);
    Node::advanceActions(seconds);
    releaseFrameObjects();
}

void Director::draw(DrawList& list, float pixelScale) {
    list.begin(visibleSize_, pixelScale);
    for (Scene* scene : {leaving_.get(), runningScene()}) {
        if (!scene) continue;
        // Backdrops are wider than a narrow screen, and must not reach into the other scene of a slide.
        list.setClip(scene->bounds().intersection({{}, visibleSize_}));
        scene->drawTree(list, {});
    }
}

}  // namespace engine
