/*
 * Turns the server's result for a round into lamps, sounds and figures on the betting board.
 * playResult resets the board and hands the table to lights_, which then calls back: settle as the
 * light reaches a cell, showResult once at the end, and blinkResult for the phases of the blink.
 * ownWin and tableWin carry the running sums between those calls, and the result window opens on a
 * timer of the scene's own.
 */
#include "minigames/fruit/coin_unit.h"
#include "minigames/fruit/fruit_scene.h"
#include "services/audio_manage.h"

namespace niu {
namespace {

constexpr float kResultWindowDelay = 5;
constexpr int kResultWindowSeconds = 3;

void audioFuritPlay(fruit::Area area) {
    // The file number counts down from kApple, so kApple itself plays wrslot_fruit_0.mp3.
    audioManage::playEffect(formatted("wrslot_fruit_%d.mp3", fruit::kApple - area));
}

}  // namespace

void FruitScene::playResult() {
    // A round that began unseen must not inherit the last one's wins, blink or window.
    clearRound();
    showBets();
    resultWindow->fill(fruitTable());
    allButtonSetEnable(false);
    countdownFigure->setVisible(false);
    bettingLabel->setVisible(false);
    audioManage::playEffect("wrslot_popcoin.mp3");
    lights_.play(fruitTable());
}

void FruitScene::showJackpotLamp(bool lit) {
    jackpotLamp->setPicture(lit ? jackpotLampOn : jackpotLampOff);
}

void FruitScene::settle(int cell) {
    const fruit::Cell* paying = fruit::payingCell(cell);
    if (!paying) return;
    audioFuritPlay(paying->area);
    settlement(paying->multiplier);
    myshow(cell);
}

void FruitScene::settlement(int multiplier) {
    multiplierFigure->setText(formatted("%d", multiplier));
    // The text must be set first, as the sign's place depends on its width: a board 600 wide and a
    // figure 50 wide give x = 300 - 40 = 260.
    timesSign->setPosition({board->width() / 2 - 0.8f * multiplierFigure->width(), timesSign->position().y});
    timesSign->setVisible(true);
}

void FruitScene::myshow(int cell) {
    const fruit::Cell* paying = fruit::payingCell(cell);
    if (!paying) return;
    const FruitTableBean& table = fruitTable();
    const fruit::Area area = paying->area;
    // Two cells may pay the same area, so wins add up: a bet of 200 at multipliers 10 and 5 makes
    // 3000, shown as 30 when betUnit is 100.
    ownWin[area] = saturatingAdd(ownWin[area], saturatingMul(table.myBets[area], paying->multiplier));
    tableWin[area] = saturatingAdd(tableWin[area], saturatingMul(table.allBets[area], paying->multiplier));
    betRows[area]->showFigures(ownWin[area] / table.betUnit,
                               tableWin[area] / fruit::coinUnitFor(table.betUnit).divisor);
}

void FruitScene::clearWins() {
    ownWin = tableWin = {};
    for (const auto& row : betRows) row->showFigures(0, 0);
}

void FruitScene::showResult() {
    // settle has already added wins during the show, so the sums restart from zero before the
    // cells are counted again.
    clearWins();
    for (const auto& row : betRows) row->setOwnVisible(false);
    for (const int cell : lights_.cells()) myshow(cell);
    // LightShow sends another blink straight after showResult. For an area hit once the two flips
    // cancel out, so its figure is hidden while the blinking lamps are dark and returns with them.
    blinkResult();
    if (fruitTable().winMoney > 0) audioManage::playEffect("wrslot_win.mp3");
    scheduleOnce(&FruitScene::showResultWindow, kResultWindowDelay);
}

void FruitScene::blinkResult() {
    for (const int cell : lights_.cells()) splashAtlas(cell);
}

void FruitScene::splashAtlas(int cell) {
    if (const fruit::Cell* paying = fruit::payingCell(cell)) betRows[paying->area]->toggleOwn();
}

void FruitScene::showResultWindow() {
    onUpdateUserInfo();
    countdownFigure->setVisible(true);
    startCountdown(kResultWindowSeconds);
    resultWindow->setVisible(true);
    helpMenu->setVisible(false);
}

void FruitScene::dkCloseClick() {
    resultWindow->setVisible(false);
    menuhelpSetEnable();
}

}  // namespace niu
