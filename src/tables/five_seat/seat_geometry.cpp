/*
 * Works out the places once, in the constructor, and the methods then derive a card's or marker's
 * centre from what it stored. The own hand is kept as whole rectangles, while another seat keeps
 * just the origin of its fan, and its cards follow from that by index.
 */
#include "tables/five_seat/seat_geometry.h"

namespace niu {

SeatGeometry::SeatGeometry(Size screen, Size card, Size playerBox, float ownCardScale)
    : tableCenter(screen.centre()),
      boxSize(playerBox),
      cardGap(card.width / 4),
      cardSize(card),
      ownCardScale_(ownCardScale) {
    const Size big = getCardSize(kOwnPos);
    // Five cards and four gaps of 6 span 5 widths + 24, so a start 2.5 widths + 12 left of the
    // middle centres the hand.
    for (int i = 0; i < kHandSize; ++i)
        myCardRects[i] = {{tableCenter.x - 2.5f * big.width - 12 + i * (big.width + 6), 10}, big};
    cardOrigins[kOwnPos] = myCardRects[0].origin;
    boxCenters[kOwnPos] = myCardRects[0].origin + Vec2{-boxSize.width, 0.85f * boxSize.height};

    for (const PosID pos : {kLowerRight, kUpperRight, kUpperLeft, kLowerLeft}) {
        const bool upper = pos == kUpperRight || pos == kUpperLeft;
        const Vec2 corner{isOnRight(pos) ? screen.width - 40 - boxSize.width : 40,
                          screen.height * (upper ? 0.71f : 0.43f)};
        boxCenters[pos] = corner + boxSize.centre();
        // The fan lies on the box's inner side: on the right it ends 10 before the box, on the
        // left it begins 4 after it.
        cardOrigins[pos] = corner + Vec2{isOnRight(pos) ? -fanWidth() - 10 : boxSize.width + 4, -4};
    }
}

Vec2 SeatGeometry::cardCenter(PosID pos, int index) const {
    if (pos == kOwnPos) return myCardRects[index].centre();
    return cardOrigin(pos) + getCardSize(pos).centre() + Vec2{index * cardGap, 0};
}

Vec2 SeatGeometry::markerCenter(PosID pos, Size marker) const {
    if (pos == kOwnPos) return aboveMyCards(4 + marker.height / 2);
    // A narrow screen has the tasks and the clock there, so the marker lies on the cards' backs.
    constexpr float kNarrowScreen = 1200;
    // The negative reach turns back into the fan by half its width, which gives the fan's middle
    // on both sides.
    const float reach = 2 * tableCenter.x < kNarrowScreen ? -fanWidth() / 2 : 4 + marker.width / 2;
    return cardOrigin(pos) + Vec2{isOnRight(pos) ? -reach : fanWidth() + reach, getCardSize(pos).height / 2};
}

}  // namespace niu
