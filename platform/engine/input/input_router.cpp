#include "engine/input/input_router.h"

#include "engine/scene/director.h"

namespace engine {
namespace {

bool acceptsInput() {
    return director().isAnimating() && !director().isChangingScene();
}

/// Not so in the bars of a letterboxed window, behind which closed drawers and side panels are parked.
bool isInView(Vec2 point) {
    return Rect{{}, visibleSize()}.contains(point);
}

/// The layer that holds a node: a popup, or a scene's main layer.
Node& layerOf(Node& node) {
    return node.parent() && !dynamic_cast<Layer*>(&node) ? layerOf(*node.parent()) : node;
}

void collectInputs(Node& node, std::vector<TextInput*>& inputs) {
    if (!node.isShown()) return;
    if (auto* input = dynamic_cast<TextInput*>(&node)) inputs.push_back(input);
    for (const auto& child : node.children()) collectInputs(*child, inputs);
}

}  // namespace

template <class Ask>
Ref<Node> InputRouter::frontToBack(Node& node, Ask ask) {
    if (!node.isShown() || !node.isRunning()) return nullptr;
    // Over a copy, since a node may act on a touch and still decline it. Children come before their parent
    // also when they are drawn behind it, so that a layer which swallows does not hide its own widgets.
    const std::vector<Ref<Node>> children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Ref<Node> found = frontToBack(**child, ask)) return found;
    }
    return node.isRunning() && ask(node) ? &node : nullptr;
}

void InputRouter::touchDown(Vec2 point) {
    cancelTouch();
    if (!acceptsInput() || !isInView(point)) return;
    if (focus() && !focusedNode_->hitTest(point)) setFocus(nullptr);
    touch_ = {point, point, point};
    claimant_ = frontToBack(*runningScene(), [this](Node& node) { return node.onTouchDown(touch_); });
}

void InputRouter::touchMove(Vec2 point) {
    if (!claimant_) return;
    if (!claimant_->isOnScreen()) return cancelTouch();
    touch_ = {point, touch_.position, touch_.start};
    for (Ref<Node> above = claimant_->parent(); above && !claimant_->keepsDrags(); above = above->parent()) {
        if (!above->takesOverDrag(touch_)) continue;
        cancelTouch();
        claimant_ = above;
        break;
    }
    Ref<Node>(claimant_)->onTouchMove(touch_);
}

void InputRouter::touchUp(Vec2 point) {
    if (claimant_ && point != touch_.position) touchMove(point);
    if (!claimant_ || !claimant_->isOnScreen() || !acceptsInput()) return cancelTouch();
    std::exchange(claimant_, nullptr)->onTouchUp(touch_);
}

void InputRouter::cancelTouch() {
    // A node that was removed hears no more: what its callbacks refer to may be gone.
    const Ref<Node> claimant = std::exchange(claimant_, nullptr);
    if (claimant && claimant->isRunning()) claimant->onTouchCancel(touch_);
}

void InputRouter::wheel(Vec2 point, float notches) {
    if (acceptsInput() && isInView(point))
        frontToBack(*runningScene(), [&](Node& node) { return node.onWheel(point, notches); });
}

void InputRouter::key(Key key) {
    if (!acceptsInput()) return;
    if (!focus()) {
        if (key == Key::Back) tellBackKey(*runningScene());
    } else if (key == Key::Back || key == Key::Enter) {
        setFocus(nullptr);
    } else if (key == Key::Tab) {
        focusNext();
    } else {
        focus_->pressKey(key);
    }
}

void InputRouter::tellBackKey(Node& node) {
    for (const auto& child : std::vector(node.children())) tellBackKey(*child);
    if (node.isRunning()) node.onKeyReleased(Key::Back);
}

void InputRouter::text(const std::string& text) {
    if (focus()) focus_->insertText(text);
}

void InputRouter::composition(const std::string& text) {
    if (focus()) focus_->setComposition(text);
}

TextInput* InputRouter::focus() {
    if (focus_ && !focusedNode_->isOnScreen()) setFocus(nullptr);
    return focus_;
}

void InputRouter::setFocus(TextInput* input) {
    if (input == focus_) return;
    const Ref<Node> earlierNode = std::exchange(focusedNode_, input ? &input->inputNode() : nullptr);
    if (TextInput* earlier = std::exchange(focus_, input)) earlier->focusChanged(false);
    if (input) input->focusChanged(true);
}

void InputRouter::focusNext() {
    std::vector<TextInput*> inputs;
    collectInputs(layerOf(*focusedNode_), inputs);
    const size_t index = std::find(inputs.begin(), inputs.end(), focus_) - inputs.begin();
    setFocus(inputs[(index + 1) % inputs.size()]);
}

void InputRouter::reset() {
    cancelTouch();
    setFocus(nullptr);
}

}  // namespace engine
