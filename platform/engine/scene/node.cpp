/*
 * Keeps the tree of nodes, their passage through the stages, their transforms and their actions.
 * Stages pass from parent to child, and entering or going off also starts or pauses a node's
 * timers and actions. Children stay sorted by z, on which drawing relies. A running action is
 * listed both by its node and in one list for all nodes, which is advanced once a frame.
 */
#include "engine/scene/node.h"

#include <numbers>

#include "engine/actions/action.h"
#include "engine/core/immortal.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

}  // namespace

// A null `run.target` marks an action as stopped. The node's list drops it at once, the common
// list only at the end of `advanceActions`, so stopping one never disturbs that loop.
struct Node::RunningAction {
    Action::Run run;
    int tag;
    Action action;
    Action::Step step{};

    static auto& all() { return immortal<std::vector<std::shared_ptr<RunningAction>>>(); }
};

Node::Node(Size size) : size_(size) {
    setTimersPaused(true);
}

Node::~Node() {
    stopAllActions();
    // Others may hold a reference to a child, which must not keep a pointer to a dead parent.
    for (const auto& node : children_) node->parent_ = nullptr;
}

void Node::adopt(Node* node, Slot slot) {
    if (!node) return;
    node->removeFromParent();
    node->z_ = slot.z.value_or(node->z_);
    node->tag_ = slot.tag.value_or(node->tag_);
    node->parent_ = this;
    insertByZ(node);
    // A child that joins a shown parent passes both stages at once; one that joins an entering
    // parent gets Shown later, with the parent.
    if (isRunning()) node->moveToStage(Stage::Entering);
    if (stage_ == Stage::Shown) node->moveToStage(Stage::Shown);
}

void Node::insertByZ(Ref<Node> node) {
    // Finds the place after all equal z: a new 0 among 0, 0, 1 goes third, in front of the older
    // zeros.
    const auto place = std::upper_bound(children_.begin(), children_.end(), node->z_,
                                        [](int z, const Ref<Node>& sibling) { return z < sibling->z_; });
    children_.insert(place, std::move(node));
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The parent's reference may be the last one, and the steps after the erase still use this
    // node.
    keepForFrame(this);
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    moveToStage(Stage::Leaving);
    moveToStage(Stage::Off);
    stopEverything();
}

void Node::removeChild(int tag) {
    if (Node* node = findChild(tag)) node->removeFromParent();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::findChild(int tag) const {
    const auto found =
        std::find_if(children_.begin(), children_.end(), [&](auto& node) { return node->tag_ == tag; });
    return found == children_.end() || tag == kNoTag ? nullptr : found->get();
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    // Keeps the node alive between the erase and the insert. Setting the same z again moves it in
    // front of its equals.
    Ref<Node> self = this;
    std::erase(parent_->children_, self);
    parent_->insertByZ(std::move(self));
}

void Node::moveToStage(Stage stage) {
    // Entering follows only Off, and Off follows every other stage. Shown and Leaving only go
    // forward, so a node may leave before it was shown, but is not shown once it leaves. The
    // comparison relies on the order of the enum.
    const bool follows = stage == Stage::Entering ? stage_ == Stage::Off
                         : stage == Stage::Off    ? stage_ != Stage::Off
                                                  : stage_ != Stage::Off && stage_ < stage;
    if (!follows) return;

    stage_ = stage;
    switch (stage) {
        case Stage::Entering:
            setPaused(false);
            onEnter();
            break;
        case Stage::Shown: onEnterTransitionDidFinish(); break;
        case Stage::Leaving: onExitTransitionDidStart(); break;
        case Stage::Off:
            setPaused(true);
            onExit();
            break;
    }
    // Over a copy, since the hooks may add and remove nodes, this one included.
    for (const auto& node : std::vector(children_)) {
        // Stops passing the stage on once a hook has moved this node further, and skips children
        // that a hook has taken away.
        if (stage_ == stage && node->parent_ == this) node->moveToStage(stage);
    }
}

void Node::setPaused(bool paused) {
    paused_ = paused;
    setTimersPaused(paused);
}

// Pauses the whole subtree without changing stages or calling hooks, whereas `setPaused` affects
// one node.
void Node::freeze() {
    setPaused(true);
    for (const auto& node : children_) node->freeze();
}

void Node::stopEverything() {
    stopAllActions();
    unscheduleAll();
    stopObservingAll();
    for (const auto& node : children_) node->stopEverything();
}

void Node::setTurn(float degrees) {
    // The turn shows only as a change of width: 60 degrees halve it, and 180 give -1, a mirror
    // image.
    turnFactor_ = std::cos(std::fmod(degrees, 360.0f) * kRadiansPerDegree);
}

Transform Node::toParent() const {
    const float scaleX = scale_.x * turnFactor_;
    Transform map{scaleX, 0, 0, scale_.y, {}};
    if (rotation_ != 0) {
        const float cosine = std::cos(rotation_ * kRadiansPerDegree),
                    sine = std::sin(rotation_ * kRadiansPerDegree);
        map = {cosine * scaleX, -sine * scaleX, sine * scale_.y, cosine * scale_.y, {}};
    }
    const Vec2 pivot = size_.at(anchor_);
    // Shifts the map so that the pivot lands on the position. A plain node of 100 by 50 with its
    // anchor in the centre, at (200, 100), gets the shift (150, 75); if it ignores its anchor, its
    // corner is at (200, 100), yet it still turns and scales about the centre.
    map.shift = (ignoresAnchor_ ? position_ + pivot : position_) - map.apply(pivot);
    return map;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::hitTest(Vec2 screenPoint) const {
    // Only clipping ancestors limit a hit; a child that sticks out of another parent can still be
    // touched there.
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->clipping_ && !above->screenBounds().contains(screenPoint)) return false;
    }
    return Rect{{}, size_}.contains(toLocal(screenPoint));
}

bool Node::isOnScreen() const {
    return isRunning() && isShown() && (!parent_ || parent_->isOnScreen());
}

void Node::drawTree(DrawList& list, const Transform& parentToScreen, int parentOpacity) const {
    const int shownOpacity = opacity_ * parentOpacity / kOpaque;
    if (!isShown() || shownOpacity == 0) return;

    const Transform map = parentToScreen * toParent();
    Color tint = color_;
    // The colour's alpha goes into this node's tint only, while the children get `shownOpacity`
    // without it.
    tint.a = static_cast<uint8_t>(tint.a * shownOpacity / kOpaque);
    if (children_.empty()) return draw(list, map, tint);

    const Rect outerClip = list.clip();
    // Set before the node's own drawing, so it clips that too, and put back at the end for the
    // siblings.
    if (clipping_) list.setClip(outerClip.intersection(map.bounds({{}, size_})));
    auto node = children_.begin();
    for (; node != children_.end() && (*node)->z_ < 0; ++node) (*node)->drawTree(list, map, shownOpacity);
    draw(list, map, tint);
    for (; node != children_.end(); ++node) (*node)->drawTree(list, map, shownOpacity);
    list.setClip(outerClip);
}

void Node::run(Action action, int tag) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{{this}, tag, std::move(action)}));
    RunningAction::all().push_back(actions_.back());
}

void Node::stopAction(int tag) {
    for (const auto& running : actions_) {
        if (running->tag == tag) running->run.target = nullptr;
    }
    std::erase_if(actions_, [](auto& running) { return !running->run.target; });
}

void Node::stopAllActions() {
    for (const auto& running : actions_) running->run.target = nullptr;
    actions_.clear();
}

void Node::advanceActions(float seconds) {
    auto& all = RunningAction::all();
    // By index and up to today's count: callbacks append actions, which start with the next frame.
    for (size_t i = 0, count = all.size(); i < count; ++i) {
        // Refers to the action itself, not to its place in the list, which may move when a
        // callback appends.
        RunningAction& running = *all[i];
        if (!running.run.target || running.run.target->paused_) continue;
        if (!running.step) running.step = running.action.start(running.run);
        // A negative answer means that the action goes on. The target is checked again because the
        // step may have stopped its own action.
        if (running.step(seconds) < 0 || !running.run.target) continue;
        std::erase(std::exchange(running.run.target, nullptr)->actions_, all[i]);
    }
    std::erase_if(all, [](auto& running) { return !running->run.target; });
}

}  // namespace engine
