/*
 * Walks the running scene's tree in the order in which it is drawn, children with negative z
 * before their parent and the rest after it, and lists the nodes with a picture or text that
 * clipping leaves visible. Transforms and clips pass down by recursion.
 */
#include "engine/scene/inspector.h"

#include "engine/scene/director.h"

namespace engine {
namespace {

void collect(Node& node, const Transform& parentToScreen, Rect clip, std::vector<Drawn>& found) {
    if (!node.isShown() || node.opacity() == 0) return;
    const Transform toScreen = parentToScreen * node.toParent();
    const Rect rect = toScreen.bounds({{}, node.size()}).intersection(clip);
    // `clip` is this call's own copy, so the narrower one reaches the children but not the
    // siblings.
    if (node.isClipping()) clip = rect;

    for (const auto& child : node.children()) {
        if (child->z() < 0) collect(*child, toScreen, clip, found);
    }
    Appearance appearance = node.appearance();
    const bool showsSomething = !appearance.picture.empty() || !appearance.text.empty();
    // An emitter has no extent of its own.
    if (showsSomething && (!rect.empty() || node.size() == Size{}))
        found.push_back({std::move(appearance), rect, &node});
    for (const auto& child : node.children()) {
        if (child->z() >= 0) collect(*child, toScreen, clip, found);
    }
}

}  // namespace

std::vector<Drawn> inspectScreen() {
    std::vector<Drawn> found;
    collect(*runningScene(), {}, {{}, visibleSize()}, found);
    return found;
}

}  // namespace engine
