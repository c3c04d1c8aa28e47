#pragma once

#include "tables/cards/rules/game_logic.h"
#include "ui/layout.h"

// How cards look and turn over, at every table that deals Niu-Niu hands.
namespace niu {

/// Keeps the cards' pictures loaded. Whoever makes card sprites holds one as a member.
struct CardSheet : Sheet {
    CardSheet() : Sheet("card.plist") {}
};

Sprite* getBackCard();

/// The face of a card; null for 0 and for any other number that is no card.
Sprite* getCardByNum(int code);

/// The face, or the back where there is none.
Sprite* faceOrBack(int code);

/// The badge that names a `CardType`.
Sprite* getOpenResultFlag(int type);

/// Lays the badge of `type` over a hand: `width` wide, with its bottom left corner at `corner`.
Sprite* addResultFlag(Node* parent, int type, Vec2 corner, float width);

/// Turns a card over: `back` narrows to an edge and leaves its parent, and `face` widens in its place, with
/// its z-order and tag. Nothing happens when either is null.
void scaleToFront(Sprite* back, Sprite* face);

/// The same at once.
void swapToFront(Sprite* back, Sprite* face);

}  // namespace niu
