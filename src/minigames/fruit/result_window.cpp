/*
 * Builds the window that sums up a round in two lines, a name and an amount in each, and refills
 * it from the table. It starts hidden and neither shows nor hides itself later: the owner does
 * that, and gets the close button's tap through onClose.
 */
#include "minigames/fruit/result_window.h"

#include "app/myinfo.h"
#include "minigames/fruit/coin_unit.h"

namespace niu::fruit {
namespace {

constexpr float kOwnLine = 200;
constexpr float kBestLine = 120;

}  // namespace

ResultWindow::ResultWindow(std::function<void()> onClose) : Sprite("sgj_dk.png") {
    const auto addName = [this](std::string_view name, float y) {
        return put(this, label(name, 24, {247, 227, 172})->fitWidth(150), {100, y + 17});
    };
    const auto addAmount = [this](float y) {
        return put(this, label("", 24, {255, 255, 0})->fitWidth(110), {210, y + 17}, Anchor::Left);
    };
    // The nickname is written once, here; fill renews the other three texts.
    addName(me().nickname, kOwnLine);
    netText = addAmount(kOwnLine);
    resultText = addName("", kBestLine);
    secondText = addAmount(kBestLine);
    Button* resultCloseButton = button("sgj_wrslot_close.png", "sgj_wrslot_closexia.png");
    // The top-right corner is the scene's help button's, which stays in front of the window.
    put(this, resultCloseButton->onTap(std::move(onClose)), size().at(Anchor::TopLeft) + Vec2{26, -26});
    setVisible(false);
}

void ResultWindow::fill(const FruitTableBean& table) {
    // Both amounts are worded by the same unit, chosen from the table's betUnit, so they can be
    // compared.
    const CoinUnit& unit = coinUnitFor(table.betUnit);
    netText->setText(unit.netResultText(table.winMoney));
    resultText->setText(table.resultMsg);
    secondText->setText(unit.secondFigureText(table.secondFigure));
}

}  // namespace niu::fruit
