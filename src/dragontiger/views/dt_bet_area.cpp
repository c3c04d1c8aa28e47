/*
 * Draws one betting area and reports taps on it. A tap is converted to the cloth's own coordinates
 * before it reaches the callback, and the chips and effects hang on that same cloth, so a reported
 * point can go straight back into `addChip`. `clear` gives the empty state, in which the
 * constructor also leaves the area.
 */
#include "dragontiger/views/dt_bet_area.h"

#include "engine/core/random.h"
#include "tables/chips/chips.h"

namespace niu {
namespace {

/// A widget that tells where it was tapped.
class Cloth : public Widget {
public:
    Cloth(Size size, std::function<void(Vec2)> onTap) : onTap_(std::move(onTap)) {
        setSize(size);
        setTouchable(true);
    }

private:
    void touched(TouchPhase phase, const Touch& touch) override {
        // Only the end of a touch reports, so pressing and moving place nothing.
        if (phase == TouchPhase::Ended) onTap_(toLocal(touch.position));
    }

    std::function<void(Vec2)> onTap_;
};

}  // namespace

DTBetArea::DTBetArea(DTSide side, std::function<void(Vec2)> onTouch)
    : Sprite(side == kTie ? "longhu15_n.png" : "longhu14_n.png"), side_(side) {
    // The name and the odds first, so that the chips of the bets lie on them.
    decorate();
    winLight_ = place(this, sprite(side == kTie ? "longhu15-1_n.png" : "longhu14-1_n.png"));
    cloth_ = place(this, make<Cloth>(size() - Size{20, 20}, std::move(onTouch)));
    chips_ = cloth_->add(make<Node>());
    effects_ = cloth_->add(showAnimation::animationNode(), {.z = showAnimation::kZ});

    Sprite* totalBox = place(this, sprite("longhu12_n.png"), Anchor::Bottom, {0, 15});
    total_ = place(totalBox, label("", 32, kDTCoinColor)->fitWidth(totalBox->width() - 20));
    ownBet_ = place(this, dtSmallNumber(""), Anchor::Top, {0, -10});
    clear();
}

void DTBetArea::decorate() {
    if (side_ == kTie) {
        Sprite* name = put(this, sprite("longhu18_n.png"), size().centre(), Anchor::Right);
        put(name, sprite("longhu20_n.png"), {name->width(), 0}, Anchor::BottomLeft);
        return;
    }
    // Dragon and tiger mirror each other: at a width of 400 the dragon's name is at x = 100 and
    // its other sprite at 300, the tiger's the other way round.
    const bool dragon = side_ == kDragon;
    const Vec2 outer = size().at({dragon ? 0.25 : 0.75, 0.5});
    const Vec2 inner = size().at({dragon ? 0.75 : 0.25, 0.5});
    Sprite* name = put(this, sprite(dragon ? "longhu16_n.png" : "longhu17_n.png"), outer, Anchor::Bottom);
    put(name, sprite("longhu19_n.png"), {name->width() / 2, 0}, Anchor::Top);
    put(this, sprite(dragon ? "longhu20-1_n.png" : "longhu20-2_n.png"), inner, Anchor{0.5, 0.4});
}

void DTBetArea::addChip(int64_t amount, Vec2 point) {
    layChip(chips_, amount, point);
    playBetAnim(amount, point);
}

void DTBetArea::playBetAnim(int64_t amount, Vec2 point) {
    effects_->showtype(showAnimation::typeOf(amount), point - Vec2{0, 50});
}

Vec2 DTBetArea::randomPoint() const {
    // Inside the rim, and clear of the two numbers and, where there is room, of the name.
    constexpr Vec2 kInset{20, 58};
    constexpr float kNameWidth = 150;
    // On a cloth of 400 by 300, x runs from 150 to 380 for the dragon, 20 to 250 for the tiger and
    // 20 to 380 for the tie, with y from 58 to 242. The cloth must be larger than the margins, or
    // the bounds cross.
    return {randomBetween(side_ == kDragon ? kNameWidth : kInset.x,
                          cloth_->width() - (side_ == kTiger ? kNameWidth : kInset.x)),
            randomBetween(kInset.y, cloth_->height() - kInset.y)};
}

void DTBetArea::clear() {
    chips_->removeAllChildren();
    total_->setText("");
    // `hasOwnBet` looks at this text, so emptying it also makes that false.
    ownBet_->setText("");
    winLight_->setVisible(false);
}

}  // namespace niu
