/*
 * Draws one bet area as a key and a plate, mirrored between the two columns. The constructor picks
 * pictures and sides from the area's number; showFigures then just replaces the two texts and does
 * no conversion, so the amounts must come already counted in the unit of the mark.
 */
#include "minigames/fruit/bet_row.h"

namespace niu::fruit {
namespace {

constexpr const char* areaIcons[] = {"sgj_xbar.png", "sgj_x77.png", "sgj_xxx.png", "sgj_xxg.png",
                                     "sgj_xz.png",   "sgj_xmg.png", "sgj_xjz.png", "sgj_xpg.png"};
constexpr Vec2 kKeyInLeftColumn{54, 42};
constexpr float kOwnFigureRoom = 106;
constexpr float kTableFigureRoom = 84;

}  // namespace

BetRow::BetRow(Area area, Picture unitMark, std::function<void()> onBet) {
    // Areas 0 to 3 stand on the left and 4 to 7 on the right.
    const bool left = area < kRowsInColumn;
    setPicture(left ? "sgj_xad_y.png" : "sgj_xad.png");

    areaButton = make<CapButton>(left ? "sgj_xz_y_n.png" : "sgj_xz_n.png",
                                 left ? "sgj_xz_y_s.png" : "sgj_xz_s.png", sprite(areaIcons[area]));
    // The key's point lies 54 from the outer edge in both columns.
    put(this, areaButton->onTap(std::move(onBet)),
        {left ? kKeyInLeftColumn.x : width() - kKeyInLeftColumn.x, kKeyInLeftColumn.y});

    Sprite* plate = place(this, sprite(left ? "sgj_tzszd_y.png" : "sgj_tzszd.png"),
                          left ? Anchor::TopRight : Anchor::TopLeft);
    const float middle = plate->height() / 2;
    ownFigure = place(plate, atlasLabel("0", "sgj_zsz.png", {26, 40}, '+'), Anchor::TopRight, {-10, -10});
    ownFigure->fitWidth(kOwnFigureRoom);
    const Sprite* mark = put(plate, sprite(unitMark), {plate->width() - 2, middle - 14}, Anchor::TopRight);
    // Kept clear of the unit mark: on a plate 200 wide with a mark of 30, the figure ends at 165.
    tableFigure = put(plate, atlasLabel("0", "sgj_xsz.png", {18, 29}, '+'),
                      {plate->width() - mark->width() - 5, middle - 10}, Anchor::TopRight);
    tableFigure->fitWidth(kTableFigureRoom);
}

void BetRow::showFigures(int64_t own, int64_t table) {
    ownFigure->setText(formatted("%lld", own));
    tableFigure->setText(formatted("%lld", table));
}

}  // namespace niu::fruit
