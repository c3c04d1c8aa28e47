#pragma once

#include "minigames/horse/horse_look.h"

namespace niu {

/// What opens after a race: the photos of the first two, and how the player, or else the round's best
/// player, came out.
class HorseResultBox : public Sprite {
public:
    HorseResultBox();

    /// Keeps the amounts of the result that has just arrived until its race is over.
    void fill(const HorseTableBean& table);
    void showResult(int first, int second);

private:
    enum class Outcome { NoBet, Lost, Won };

    void addCard();
    Label* addLine(float y);
    void celebrate();
    void resultBoxClose() { setVisible(false); }

    Outcome outcome_ = Outcome::NoBet;
    Ref<Sprite> resultRays;
    Ref<Sprite> resultCoins;
    Ref<Sprite> resultCard;
    Ref<Sprite> winBanner;
    Ref<Sprite> loseBanner;
    Ref<Sprite> noBetBanner;
    Ref<Sprite> photoStrip;
    Ref<HorsePhoto> resultPhoto1;
    Ref<HorsePhoto> resultPhoto2;
    Ref<Label> myBetLabel;
    Ref<Label> myPrizeLabel;
    Ref<Label> bestNameLabel;
    Ref<Label> bestPrizeLabel;
};

}  // namespace niu
