#pragma once

#include <array>

#include "app/prelude.h"
#include "tables/cards/rules/game_logic.h"

namespace niu {

inline constexpr int kSeats = 5;

/// Where a seat is on the screen: the own one at the bottom, and the others counter-clockwise from it.
enum PosID { kNoPos = 0, kOwnPos, kLowerRight, kUpperRight, kUpperLeft, kLowerLeft };

constexpr bool isOnRight(PosID pos) {
    return pos == kLowerRight || pos == kUpperRight;
}

constexpr PosID posOfSeat(int seat, int ownSeat) {
    if (seat < 0 || seat >= kSeats || ownSeat < 0 || ownSeat >= kSeats) return kNoPos;
    return static_cast<PosID>((seat - ownSeat + kSeats) % kSeats + 1);
}

/// The places of the five-seat table, worked out from the sizes of the screen, a card and a player's box.
class SeatGeometry {
public:
    static constexpr float kSmallCardScale = 0.6f;

    SeatGeometry(Size screen, Size card, Size playerBox, float ownCardScale);

    Vec2 tableCenter;
    Size boxSize;
    std::array<Rect, kHandSize> myCardRects;

    /// The step between the fanned cards of another seat.
    float getCardGap() const { return cardGap; }
    float cardScale(PosID pos) const { return pos == kOwnPos ? ownCardScale_ : kSmallCardScale; }
    Size getCardSize(PosID pos) const { return cardSize * cardScale(pos); }
    Vec2 boxCenter(PosID pos) const { return boxCenters[pos]; }
    Vec2 cardOrigin(PosID pos) const { return cardOrigins[pos]; }
    /// Where a card lies at rest.
    Vec2 cardCenter(PosID pos, int index) const;
    float fanWidth() const { return 4 * cardGap + cardSize.width * kSmallCardScale; }
    Vec2 aboveMyCards(float distance) const { return myCardRects[2].at(Anchor::Top) + Vec2{0, distance}; }
    /// The centre of a marker next to a hand, on the side of the table's middle.
    Vec2 markerCenter(PosID pos, Size marker) const;

private:
    float cardGap;
    Size cardSize;
    float ownCardScale_;
    std::array<Vec2, kSeats + 1> boxCenters;
    std::array<Vec2, kSeats + 1> cardOrigins;
};

}  // namespace niu
