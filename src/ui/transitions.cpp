/*
 * Hands scene changes to the director with one of two slides of 0.3 seconds, and scales nodes in
 * through one helper that both pops call with their own overshoot and timing.
 */
#include "ui/transitions.h"

#include "ui/layout.h"

namespace niu {
namespace {

constexpr Slide kFromRight{Slide::Right, 0.3f};
constexpr Slide kFromLeft{Slide::Left, 0.3f};

void popIn(Node* node, float overshoot, float growing, float settling) {
    // The size is set before the sequence starts, so growth begins at half: `scalingnode` goes
    // from 0.5 to 1.15 in 0.15 seconds and settles at 1 in another 0.05.
    node->setScale(0.5f);
    node->run(act::sequence({act::scaleTo(growing, overshoot), act::scaleTo(settling, 1)}));
}

}  // namespace

void myTransition::transitionRight(Scene* scene) {
    director().replaceScene(scene, kFromRight);
}

void myTransition::transitionLetf(Scene* scene) {
    director().replaceScene(scene, kFromLeft);
}

void myTransition::pushScene(Scene* scene) {
    director().pushScene(scene, kFromRight);
}

void myTransition::popScene() {
    director().popScene(kFromLeft);
}

void myTransition::scalingnode(Node* node) {
    node->setVisible(true);
    popIn(node, 1.15f, 0.15f, 0.05f);
}

void myTransition::addScalingNode(Node* parent, Node* node) {
    scalingnode(parent->add(node));
}

void Transition::scaleTo(Node* node) {
    popIn(node, 1.1f, 0.1f, 0.08f);
}

}  // namespace niu
