#pragma once

#include "app/prelude.h"
#include "engine/scene/layer.h"

/// The motions of the lobby, the card tables, the shop and the panels. Scenes slide in from the right when
/// the player goes deeper, and from the left on the way back.
namespace niu::myTransition {

void transitionRight(Scene* scene);
void transitionLetf(Scene* scene);
void pushScene(Scene* scene);
/// With no scene below, the application ends.
void popScene();

/// Shows a node, popping it in from half its size.
void scalingnode(Node* node);
void addScalingNode(Node* parent, Node* node);

}  // namespace niu::myTransition

/// The same motions for the mini-games and the dragon-tiger table, with a quicker pop.
namespace niu::Transition {

inline constexpr auto& replaceSceneR = myTransition::transitionRight;
inline constexpr auto& replaceSceneL = myTransition::transitionLetf;
using myTransition::popScene;
using myTransition::pushScene;

/// Pops a node in without changing its visibility.
void scaleTo(Node* node);

}  // namespace niu::Transition
