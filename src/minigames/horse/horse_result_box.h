#pragma once

#include "minigames/horse/horse_look.h"

namespace niu {

/// What opens after a race: the photos of the first two, and how the player, or else the round's best
/// player, came out.
class HorseResultBox : public Sprite {
public:
    HorseResultBox();

    /// Takes the amounts from the table state.
    void showResult(int first, int second);

private:
    void celebrate();
    Sprite* addCard(Picture banner, float bannerDrop);
    static void addPhotos(Sprite* card, float drop, int first, int second);
    static void addLines(Sprite* card, const std::string& upper, const std::string& lower);
};

}  // namespace niu
