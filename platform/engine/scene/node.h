#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/broadcast.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/core/timers.h"
#include "engine/input/events.h"

namespace engine {

struct Action;
class DrawList;

/// Where a child goes among its siblings: `{.z = 100, .tag = kDialogTag}`. What is left out stays as it is.
struct Slot {
    std::optional<int> z{};
    std::optional<int> tag{};
};

/// What a node shows, for scripts and tests.
struct Appearance {
    std::string picture{};
    std::string text{};
};

/// One element of the scene tree. Its position is that of its anchor, measured from the parent's bottom left
/// corner. Its timers and actions run only while it is in the running scene; removing it stops them, and its
/// observing too, in the whole subtree. A removed node lives to the end of the frame.
class Node : public RefCounted, public Timers, public Observer {
public:
    static constexpr int kNoTag = INT_MIN;
    static constexpr int kOpaque = 255;

    explicit Node(Size size = {});
    ~Node() override;

    // The tree. Children are drawn by z, then in the order of adding; a negative z is behind the parent.

    template <class T>
    T* add(T* node, Slot slot = {}) {
        adopt(node, slot);
        return node;
    }
    void removeFromParent();
    /// Removes the first child with that tag, if there is one.
    void removeChild(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first direct child with that tag, or null (also when it is not a `T`).
    template <class T = Node>
    T* child(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    /// Puts the node in front of the siblings that have this z.
    void setZ(int z);

    // Geometry.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    Anchor anchor() const { return anchor_; }
    void setAnchor(Anchor anchor) { anchor_ = anchor; }
    /// The offset from the bottom left corner to the point that `position` names, before scaling.
    Vec2 positionOffset() const { return ignoresAnchor_ ? Vec2{} : size_.at(anchor_); }
    Size size() const { return size_; }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    virtual void setSize(Size size) { size_ = size; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Narrows the node as if it were turned about its upright axis.
    void setTurn(float degrees);

    Transform toParent() const;
    Transform toScreen() const;
    Vec2 toLocal(Vec2 screenPoint) const { return toScreen().inverse().apply(screenPoint); }
    /// The box around the node, scaled and rotated, in the parent's coordinates and in the screen's.
    Rect bounds() const { return toParent().bounds({{}, size_}); }
    Rect screenBounds() const { return toScreen().bounds({{}, size_}); }
    /// Whether a screen point lies on the node and is not clipped away.
    virtual bool hitTest(Vec2 screenPoint) const;

    // Looks.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and its subtree are drawn and asked about touches.
    bool isShown() const { return visible_ && !withheld_; }
    /// Whether it is in the running scene and shown, like all its ancestors.
    bool isOnScreen() const;
    /// 0 to 255; it passes down to the children.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = static_cast<uint8_t>(std::clamp(opacity, 0, kOpaque)); }
    /// The tint of a picture, the colour of a text or of a colour layer; it does not pass down.
    Color color() const { return color_; }
    virtual void setColor(Color color) { color_ = color; }
    /// Cuts the children off at the node's own box.
    bool isClipping() const { return clipping_; }
    void setClipping(bool clipping) { clipping_ = clipping; }

    virtual Appearance appearance() const { return {}; }
    void drawTree(DrawList& list, const Transform& parentToScreen, int parentOpacity = kOpaque) const;

    // Time.

    void run(Action action, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasActions() const { return !actions_.empty(); }
    /// Holds the timers and actions of the subtree until it next enters the running scene.
    void freeze();
    bool isRunning() const { return stage_ != Stage::Off; }

    /// Moves every running action on. The director calls it once a frame.
    static void advanceActions(float seconds);

protected:
    // The life in a scene, in this order; the children hear of each step by themselves. Between the first
    // two and between the last two lies the slide, if there is one.
    virtual void onEnter() {}
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExitTransitionDidStart() {}
    virtual void onExit() {}

    // Input. Every shown node is asked about a new touch, front to back and wherever the touch is, until one
    // claims it by answering true; that one gets its later phases.
    virtual bool onTouchDown(const Touch&) { return false; }
    virtual void onTouchMove(const Touch&) {}
    virtual void onTouchUp(const Touch&) {}
    virtual void onTouchCancel(const Touch&) {}
    /// Lets an ancestor of the claimant take a moving touch over, unless the claimant `keepsDrags`.
    virtual bool takesOverDrag(const Touch&) { return false; }
    virtual bool keepsDrags() const { return false; }
    /// Asked like a new touch. Positive notches are away from the player.
    virtual bool onWheel(Vec2 /*screenPoint*/, float /*notches*/) { return false; }
    /// Every node of the running scene hears the back key.
    virtual void onKeyReleased(Key) {}

    /// Draws the node itself. `tint` is its colour with the opacity applied.
    virtual void draw(DrawList&, const Transform& /*toScreen*/, Color /*tint*/) const {}

    /// Makes `position` name the bottom left corner; scaling and rotation stay about the anchor.
    void ignoreAnchor() { ignoresAnchor_ = true; }
    /// Hides the subtree whatever `isVisible` says.
    void setWithheld(bool withheld) { withheld_ = withheld; }

private:
    friend class Director;
    friend class InputRouter;
    enum class Stage : uint8_t { Off, Entering, Shown, Leaving };
    struct RunningAction;

    void adopt(Node* node, Slot slot);
    void insertByZ(Ref<Node> node);
    Node* findChild(int tag) const;
    void moveToStage(Stage stage);
    void setPaused(bool paused);
    void stopEverything();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    Vec2 position_;
    Anchor anchor_ = Anchor::BottomLeft;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float turnFactor_ = 1;
    int z_ = 0;
    int tag_ = kNoTag;
    Color color_;
    uint8_t opacity_ = kOpaque;
    Stage stage_ = Stage::Off;
    bool paused_ = true;
    bool visible_ = true;
    bool withheld_ = false;
    bool clipping_ = false;
    bool ignoresAnchor_ = false;
};

}  // namespace engine
