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
    addName(me().nickname, kOwnLine);
    netText = addAmount(kOwnLine);
    resultText = addName("", kBestLine);
    secondText = addAmount(kBestLine);
    put(this, button("sgj_wrslot_close.png", "sgj_wrslot_closexia.png")->onTap(std::move(onClose)),
        {width() / 2, 70});
    setVisible(false);
}

void ResultWindow::fill(const FruitTableBean& table) {
    netText->setText(netResultText(table.winMoney, table.betUnit));
    resultText->setText(table.resultMsg);
    secondText->setText(secondFigureText(table.secondFigure, table.betUnit));
}

}  // namespace niu::fruit
